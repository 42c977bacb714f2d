// The page in a browser: served over plain http, opened in headless Chromium through
// playwright-core, and typed at as a person types. What the terminal shows must be the native
// program's output with the typed replies echoed after their prompts. Then a phone's width,
// Stop and Ricomincia at any moment on a throttled CPU, the keys of a console, the example,
// a long run to its end, the failures the page must tell, and the worker's own check of the
// name it is given; no page may have an uncaught error or a failed request.
//   node web/prova-pagina.mjs SITO NATIVI SCHERMATA
// SITO: build-web/sito; NATIVI: the native build's bin/; SCHERMATA: where the screenshot goes.
// Chromium is the one on PATH, or CHROMIUM.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { chromium } from 'playwright-core';

const [sito, nativi, schermata] = process.argv.slice(2);
const qui = path.dirname(new URL(import.meta.url).pathname);

const TIPI = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.css': 'text/css', '.wasm': 'application/wasm', '.cpp': 'text/plain; charset=utf-8' };
// Room for an address as long as a browser sends, as a run shared with a long input has.
const server = http.createServer({ maxHeaderSize: 1 << 21 }, (richiesta, risposta) => {
  const nome = decodeURIComponent(new URL(richiesta.url, 'http://x').pathname);
  const file = path.join(path.resolve(sito), nome === '/' ? 'index.html' : path.normalize(nome));
  if (!file.startsWith(path.resolve(sito)) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
    risposta.writeHead(404).end();
    return;
  }
  // Every page served under a strict policy, as a careful server sends it: no inline script.
  risposta.writeHead(200, { 'Content-Type': TIPI[path.extname(file)] ?? 'application/octet-stream',
    'Content-Security-Policy': "script-src 'self' 'wasm-unsafe-eval'" });
  fs.createReadStream(file).pipe(risposta);
});
await new Promise((fatto) => server.listen(0, '127.0.0.1', fatto));
const indirizzo = `http://127.0.0.1:${server.address().port}/`;

function trova_chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const cartella of (process.env.PATH ?? '').split(path.delimiter))
    for (const nome of ['chromium', 'chromium-browser'])
      if (fs.existsSync(path.join(cartella, nome))) return path.join(cartella, nome);
  throw new Error('no chromium on PATH: set CHROMIUM');
}
const browser = await chromium.launch({
  executablePath: trova_chromium(),
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});

const PROMPT = {
  ostrel: ["dammi l'intervallo X1 e X2 come due numeri float\t"],
  vandry: [1, 2, 3].map((n) => `dammi il punto ${n} X${n} e Y${n} \t`),
};

// The screen a terminal shows for a native run: the replies echoed after their prompts, tabs
// every eight columns, no blanks at the ends of lines, no empty lines at the end.
function schermo(testo) {
  const righe = testo.split('\n').map((riga) => {
    let colonne = '';
    for (const c of riga) colonne += c === '\t' ? ' '.repeat(8 - (colonne.length % 8)) : c;
    return colonne.trimEnd();
  });
  while (righe.length > 0 && righe[righe.length - 1] === '') righe.pop();
  return righe.join('\n');
}

function atteso(programma, risposte, ingresso) {
  let uscita = spawnSync(path.join(nativi, programma), { input: ingresso, maxBuffer: Infinity }).stdout.toString();
  let da = 0;
  risposte.forEach((risposta, i) => {
    const fine = uscita.indexOf(PROMPT[programma][i], da) + PROMPT[programma][i].length;
    uscita = uscita.slice(0, fine) + risposta + '\n' + uscita.slice(fine);
    da = fine;
  });
  return schermo(uscita);
}

async function mostrato(pagina) {
  return schermo(await pagina.evaluate(() => window.funzioni.testo()));
}

// Until the n-th prompt of the program is on the screen (the blanks before its tab, which
// the screen does not keep, aside).
async function attendi_prompt(pagina, n, programma) {
  await pagina.waitForFunction((p) => window.funzioni.testo().includes(p), PROMPT[programma][n].trimEnd());
}

async function attendi_stato(pagina, testo) {
  await pagina.waitForFunction((t) => document.getElementById('stato').textContent.includes(t), testo);
  return pagina.textContent('#stato');
}

let falliti = 0;
function verifica(nome, vero, dettaglio) {
  console.log(`${vero ? 'ok  ' : 'FAIL'} ${nome}${vero ? '' : ': ' + dettaglio}`);
  if (!vero) falliti++;
}

// A page that keeps what went wrong in it: an uncaught error, in it or in its workers, an
// error on its console, a request that failed or was refused.
async function nuova(opzioni = {}) {
  const pagina = await browser.newPage({ viewport: { width: 1000, height: 800 }, ...opzioni });
  pagina.guasti = [];
  pagina.on('pageerror', (e) => pagina.guasti.push('uncaught: ' + e.message));
  pagina.on('console', (m) => m.type() === 'error' && pagina.guasti.push('console: ' + m.text()));
  pagina.on('requestfailed', (r) => pagina.guasti.push('failed: ' + r.url()));
  pagina.on('response', (r) => r.status() >= 400 && pagina.guasti.push(r.status() + ': ' + r.url()));
  pagina.on('worker', (w) => w.on('console', (m) => m.type() === 'error' && pagina.guasti.push('worker: ' + m.text())));
  return pagina;
}
function senza_guasti(nome, pagina) {
  verifica(nome + ': nothing went wrong', pagina.guasti.length === 0, pagina.guasti.join('; '));
}

// Chromium's CPU throttling: a school laptop, or a phone.
async function rallenta(pagina, volte) {
  const cdp = await pagina.context().newCDPSession(pagina);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: volte });
}

async function clic(pagina, id) {
  await pagina.evaluate((i) => document.getElementById(i).click(), id);
}

async function digita(pagina, testo) {
  await pagina.keyboard.type(testo, { delay: 10 });
  await pagina.keyboard.press('Enter');
}

async function attendi_righe(pagina, n) {
  await pagina.waitForFunction((m) => window.funzioni.testo().split('\n').length > m, n);
}

// Types each reply at its prompt as a person would, keys one by one; the keys given in a
// reply as [Backspace] are pressed as such.
async function corsa(nome, programma, risposte, stato, foto) {
  const pagina = await nuova();
  await pagina.goto(indirizzo + (programma === 'ostrel' ? '' : '?programma=' + programma));
  const scritte = [];
  for (let i = 0; i < risposte.length; i++) {
    await attendi_prompt(pagina, i, programma);
    let scritto = '';
    for (const pezzo of risposte[i].split(/(\[Backspace\])/)) {
      if (pezzo === '[Backspace]') {
        await pagina.keyboard.press('Backspace');
        scritto = scritto.slice(0, -1);
      } else {
        await pagina.keyboard.type(pezzo, { delay: 10 });
        scritto += pezzo;
      }
    }
    await pagina.keyboard.press('Enter');
    scritte.push(scritto);
  }
  const finale = await attendi_stato(pagina, 'stato di uscita');
  const visto = await mostrato(pagina);
  const voluto = atteso(programma, scritte, scritte.join('\n') + '\n');
  verifica(nome, visto === voluto, `the page shows\n${visto}\ninstead of\n${voluto}`);
  verifica(nome + ': exit status', finale.includes('stato di uscita ' + stato), finale);
  verifica(nome + ': 255 explained', (await pagina.isVisible('#spiegazione')) === (stato === 255), 'wrongly shown or hidden');
  // The terminal draws its rows in the page's DOM, where a screen reader reads them too.
  const dom = await pagina.textContent('.xterm-rows');
  verifica(nome + ': in the DOM', dom.includes('FINE DEL GRAFICO') || dom.includes('punti coincidenti'), dom);
  if (foto) await pagina.screenshot({ path: foto, fullPage: true });
  senza_guasti(nome, pagina);
  await pagina.close();
}

await corsa('ostrel, a typical run', 'ostrel', ['0 0.1'], 0, schermata);
await corsa('vandry, three points, one mistyped and mended', 'vandry', ['0 0', '4 33[Backspace]', '8 0'], 0);
await corsa('vandry, coincident points', 'vandry', ['1 1', '2 2', '1 1'], 255);

const PRIMO_PROMPT = schermo('\n ' + PROMPT.ostrel[0]);

// Ctrl-D on an empty line ends the input: both ends stay 0.
{
  const pagina = await nuova();
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await pagina.keyboard.press('Control+D');
  const finale = await attendi_stato(pagina, 'stato di uscita');
  verifica('ostrel, Ctrl-D at the prompt', await mostrato(pagina) === atteso('ostrel', [], ''), await mostrato(pagina));
  verifica('ostrel, Ctrl-D at the prompt: exit status', finale.includes('stato di uscita 0'), finale);
  senza_guasti('ostrel, Ctrl-D at the prompt', pagina);
  await pagina.close();
}

// Stop during a run of two million samples: the page answers, the run ends, and it can
// start again.
{
  const pagina = await nuova();
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await digita(pagina, '-100000 100000');
  await attendi_righe(pagina, 1000);
  await pagina.click('#ferma');
  const finale = await attendi_stato(pagina, 'Fermato');
  verifica('ostrel, stopped during a long run', finale.includes('Stopped'), finale);
  await pagina.click('#ricomincia');
  await attendi_prompt(pagina, 0, 'ostrel');
  verifica('ostrel, started again after the stop', (await mostrato(pagina)) === PRIMO_PROMPT, await mostrato(pagina));
  senza_guasti('ostrel, stopped during a long run', pagina);
  await pagina.close();
}

// On a phone, and on a phone whose screen an on-screen keyboard has shortened: the terminal
// comes before the help, the last chart row is on the screen after a run, the box is back at
// its first column, and a line says that it scrolls sideways.
for (const altezza of [844, 500]) {
  const pagina = await nuova({ viewport: { width: 390, height: altezza }, isMobile: true, hasTouch: true });
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await digita(pagina, '0 0.1');
  await attendi_stato(pagina, 'stato di uscita');
  await pagina.waitForTimeout(300);
  const visto = await pagina.evaluate(() => {
    const scatola = document.getElementById('terminale');
    const righe = [...scatola.querySelectorAll('.xterm-rows > div')];
    const ultima = righe.find((r) => r.textContent.startsWith('X= 0.100000'));
    const dove = ultima ? ultima.getBoundingClientRect() : null;
    return {
      in_vista: dove !== null && dove.top >= 0 && dove.bottom <= window.innerHeight,
      prima_dell_aiuto: scatola.getBoundingClientRect().top < document.querySelector('.aiuto:not([hidden])').getBoundingClientRect().top,
      colonna: scatola.scrollLeft,
      detto: document.querySelector('.di-lato').offsetParent !== null,
    };
  });
  const nome = `a phone 390×${altezza}`;
  verifica(`${nome}: the last chart row on the screen`, visto.in_vista, JSON.stringify(visto));
  verifica(`${nome}: the terminal before the help`, visto.prima_dell_aiuto, JSON.stringify(visto));
  verifica(`${nome}: the box back at its first column, and said to scroll`, visto.colonna === 0 && visto.detto,
    JSON.stringify(visto));
  senza_guasti(nome, pagina);
  await pagina.close();
}

// At a phone's width: the page does not scroll sideways, the terminal's box does, each chart
// row is whole on one line and its last column can be brought into view, the text is no
// smaller than 10 px.
{
  const pagina = await nuova({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await digita(pagina, '0 0.1');
  await attendi_stato(pagina, 'stato di uscita');
  verifica('a phone: the rows whole', (await mostrato(pagina)) === atteso('ostrel', ['0 0.1'], '0 0.1\n'), await mostrato(pagina));
  const misure = await pagina.evaluate(() => {
    const scatola = document.getElementById('terminale');
    scatola.scrollLeft = scatola.scrollWidth;
    const righe = scatola.querySelector('.xterm-rows').getBoundingClientRect();
    return {
      pagina: document.documentElement.scrollWidth,
      larghezza: window.innerWidth,
      scorre: scatola.scrollWidth > scatola.clientWidth,
      fine_righe: righe.right,
      fine_scatola: scatola.getBoundingClientRect().right,
      testo: Math.min(...[...document.querySelectorAll('body, body *')]
        .filter((e) => e.offsetParent !== null && e.textContent.trim() !== '')
        .map((e) => parseFloat(getComputedStyle(e).fontSize))),
    };
  });
  verifica('a phone: the page does not scroll sideways', misure.pagina <= misure.larghezza, JSON.stringify(misure));
  verifica('a phone: the terminal scrolls sideways to its last column',
    misure.scorre && misure.fine_righe <= misure.fine_scatola + 1, JSON.stringify(misure));
  verifica('a phone: text of 10 px at least', misure.testo >= 10, JSON.stringify(misure));
  senza_guasti('a phone', pagina);
  await pagina.close();
}

// Stop pressed just as a short run ends, at several moments, on a slow CPU, then Ricomincia:
// the new run is untouched by the old one's end, and runs as a first one does.
for (const attesa of [0, 15, 40, 80, 150, 300]) {
  const nome = `Stop ${attesa} ms after Enter, then Ricomincia`;
  const pagina = await nuova();
  await rallenta(pagina, 6);
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await digita(pagina, '0 0.1');
  await pagina.waitForTimeout(attesa);
  await clic(pagina, 'ferma');
  await clic(pagina, 'ricomincia');
  await attendi_prompt(pagina, 0, 'ostrel');
  await pagina.waitForTimeout(400);
  const dopo = await pagina.textContent('#stato');
  verifica(nome + ': the new run is running', dopo.includes('In esecuzione'), dopo);
  verifica(nome + ': a clean terminal', (await mostrato(pagina)) === PRIMO_PROMPT, await mostrato(pagina));
  await digita(pagina, '0 0.1');
  const finale = await attendi_stato(pagina, 'stato di uscita');
  verifica(nome + ': the new run ends as it should',
    finale.includes('stato di uscita 0') && (await mostrato(pagina)) === atteso('ostrel', ['0 0.1'], '0 0.1\n'),
    finale + '\n' + (await mostrato(pagina)));
  // Stop once the run has ended does nothing.
  await clic(pagina, 'ferma');
  verifica(nome + ': Stop after the end does nothing', (await pagina.textContent('#stato')) === finale,
    await pagina.textContent('#stato'));
  senza_guasti(nome, pagina);
  await pagina.close();
}

// A long run on a CPU eight times slower: Stop ends the drawing at once, Ricomincia comes to a
// clean terminal and nothing of the old run follows, each run has one worker, ended with it,
// and no worker is told of more bytes drawn than it sent.
{
  const pagina = await nuova();
  await pagina.addInitScript(() => {
    const Originale = window.Worker;
    window.conti = [];
    window.Worker = class extends Originale {
      constructor(...argomenti) {
        super(...argomenti);
        const conto = { inviati: 0, disegnati: 0 };
        window.conti.push(conto);
        this.conto = conto;
        this.addEventListener('message', (e) => { if (e.data?.bytes) conto.inviati += e.data.bytes.length; });
      }
      postMessage(m, ...resto) {
        if (m?.disegnati) this.conto.disegnati += m.disegnati;
        return super.postMessage(m, ...resto);
      }
    };
  });
  await rallenta(pagina, 8);
  await pagina.goto(indirizzo);
  for (let giro = 1; giro <= 3; giro++) {
    await attendi_prompt(pagina, 0, 'ostrel');
    await digita(pagina, '-1000 1000');
    await attendi_righe(pagina, 300);
    await clic(pagina, 'ferma');
    // The first time the drawing is watched after Stop; then Ricomincia comes at once, while
    // the old run still has output on its way.
    if (giro === 1) {
      await pagina.waitForTimeout(300);
      const fermato = await pagina.evaluate(() => window.funzioni.testo());
      await pagina.waitForTimeout(1500);
      verifica(`slow CPU, run ${giro}: nothing drawn after Stop`,
        (await pagina.evaluate(() => window.funzioni.testo())) === fermato, 'the terminal went on');
    }
    await clic(pagina, 'ricomincia');
    await attendi_prompt(pagina, 0, 'ostrel');
    await pagina.waitForTimeout(1500);
    verifica(`slow CPU, run ${giro}: Ricomincia gives a clean terminal`,
      (await mostrato(pagina)) === PRIMO_PROMPT, (await mostrato(pagina)).slice(0, 300));
    verifica(`slow CPU, run ${giro}: one worker`, pagina.workers().length === 1, pagina.workers().length + ' workers');
    const conti = await pagina.evaluate(() => window.conti);
    verifica(`slow CPU, run ${giro}: each worker told only of its own bytes`,
      conti.every((c) => c.disegnati <= c.inviati), JSON.stringify(conti));
  }
  senza_guasti('slow CPU, Stop and Ricomincia', pagina);
  await pagina.close();
}

// The keys of a console: Tab is a blank, Ctrl-U erases the line, Ctrl-C interrupts; keys typed
// after the end start nothing; a selection is copied with Ctrl-Shift-C, and with Ctrl-C, which
// then interrupts nothing.
{
  const pagina = await nuova();
  await pagina.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  const schermo_terminale = await pagina.locator('.xterm-screen').boundingBox();
  const riga = schermo_terminale.height / 32;
  for (const tasti of ['Control+Shift+C', 'Control+C']) {
    await pagina.evaluate(() => navigator.clipboard.writeText(''));
    await pagina.mouse.move(schermo_terminale.x + 5, schermo_terminale.y + riga * 1.5);
    await pagina.mouse.down();
    await pagina.mouse.move(schermo_terminale.x + 300, schermo_terminale.y + riga * 1.5, { steps: 5 });
    await pagina.mouse.up();
    await pagina.keyboard.press(tasti);
    const copiato = await pagina.evaluate(() => navigator.clipboard.readText());
    verifica(`keys: ${tasti} copies the selection`, copiato.includes('dammi'), JSON.stringify(copiato));
    verifica(`keys: ${tasti} over a selection interrupts nothing`,
      (await pagina.textContent('#stato')).includes('In esecuzione'), await pagina.textContent('#stato'));
  }
  await pagina.keyboard.type('7x');
  await pagina.keyboard.press('Control+U');
  await pagina.keyboard.type('0');
  await pagina.keyboard.press('Tab');
  await pagina.keyboard.type('1');
  await pagina.keyboard.press('Enter');
  await attendi_stato(pagina, 'stato di uscita');
  verifica('keys: Ctrl-U, then 0 Tab 1', (await mostrato(pagina)) === atteso('ostrel', ['0 1'], '0 1\n'), await mostrato(pagina));
  await pagina.keyboard.type(' x');
  await pagina.keyboard.press('Enter');
  await pagina.waitForTimeout(500);
  verifica('keys: typed after the end, they start nothing',
    (await pagina.textContent('#stato')).includes('stato di uscita 0') &&
    (await mostrato(pagina)) === atteso('ostrel', ['0 1'], '0 1\n'), await pagina.textContent('#stato'));
  verifica('keys: the focus stays in the terminal',
    await pagina.evaluate(() => document.getElementById('terminale').contains(document.activeElement)), 'it moved');
  await clic(pagina, 'ricomincia');
  await attendi_prompt(pagina, 0, 'ostrel');
  await digita(pagina, '-1000 1000');
  await attendi_righe(pagina, 100);
  await pagina.keyboard.press('Control+C');
  const interrotto = await attendi_stato(pagina, 'Interrotto');
  verifica('keys: Ctrl-C interrupts a run', interrotto.includes('Interrupted'), interrotto);
  senza_guasti('keys', pagina);
  await pagina.close();
}

// The example, tried in one click: each line typed at its prompt.
{
  const pagina = await nuova();
  await pagina.goto(indirizzo + '?programma=vandry');
  await attendi_prompt(pagina, 0, 'vandry');
  await pagina.click('#esempio');
  await attendi_stato(pagina, 'stato di uscita');
  verifica('vandry, the example', (await mostrato(pagina)) === atteso('vandry', ['0 0', '4 3', '8 0'], '0 0\n4 3\n8 0\n'),
    await mostrato(pagina));
  senza_guasti('vandry, the example', pagina);
  await pagina.close();
}

// Each named example of each program, chosen and tried: the lines typed at their prompts, as
// the native program reads them; the coincident points end with 255, explained.
for (const [programma, esempi] of [
  ['ostrel', [['0 0.1'], ['0.7 1'], ['1 0'], ['0,5 1']]],
  ['vandry', [['0 0', '4 3', '8 0'], ['1 1', '2 2', '1 1'], ['1 0', '1 2', '3 0'], ['0,5 1']]],
]) {
  for (const [i, righe] of esempi.entries()) {
    const pagina = await nuova();
    await pagina.goto(indirizzo + '?programma=' + programma);
    await attendi_prompt(pagina, 0, programma);
    await pagina.selectOption('#quale-esempio', { index: i });
    await pagina.click('#esempio');
    const finale = await attendi_stato(pagina, 'stato di uscita');
    const nome = `${programma}, the example ${JSON.stringify(righe)}`;
    verifica(nome, (await mostrato(pagina)) === atteso(programma, righe, righe.join('\n') + '\n'), await mostrato(pagina));
    const atteso_255 = JSON.stringify(righe) === JSON.stringify(['1 1', '2 2', '1 1']) || programma === 'vandry' && righe[0] === '0,5 1';
    verifica(nome + ': its status', finale.includes('stato di uscita ' + (atteso_255 ? 255 : 0)) &&
      (await pagina.isVisible('#spiegazione')) === atteso_255, finale);
    senza_guasti(nome, pagina);
    await pagina.close();
  }
}

// The example pressed twice at the same moment, and again while it is being typed: it runs
// once, and no line is typed without its text.
{
  const pagina = await nuova();
  await pagina.goto(indirizzo + '?programma=vandry');
  await attendi_prompt(pagina, 0, 'vandry');
  await pagina.evaluate(() => {
    const pulsante = document.getElementById('esempio');
    pulsante.click();
    pulsante.click();
  });
  await attendi_prompt(pagina, 1, 'vandry');
  await clic(pagina, 'esempio');
  await attendi_stato(pagina, 'stato di uscita');
  verifica('vandry, the example pressed again and again',
    (await mostrato(pagina)) === atteso('vandry', ['0 0', '4 3', '8 0'], '0 0\n4 3\n8 0\n'), await mostrato(pagina));
  senza_guasti('vandry, the example pressed again and again', pagina);
  await pagina.close();
}

// A run of 20,001 samples, drawn to its end: the page reports what it has drawn, and the
// program, held back while the terminal draws, goes on to its last line.
{
  const pagina = await nuova();
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await digita(pagina, '-1000 1000');
  const finale = await attendi_stato(pagina, 'stato di uscita');
  const voluto = atteso('ostrel', ['-1000 1000'], '-1000 1000\n').split('\n');
  const visto = (await mostrato(pagina)).split('\n');
  verifica('ostrel, a long run to its end', finale.includes('stato di uscita 0') &&
    visto.join('\n') === voluto.slice(voluto.length - visto.length).join('\n'),
    `${finale}; ${visto.length} lines, the first ${JSON.stringify(visto.slice(0, 2))}, the native ` +
    JSON.stringify(voluto.slice(voluto.length - visto.length, voluto.length - visto.length + 2)));
  senza_guasti('ostrel, a long run to its end', pagina);
  await pagina.close();
}

// Failures said in the page. A name it does not know: it says so, and runs ostrel.
{
  const pagina = await nuova();
  await pagina.goto(indirizzo + '?programma=zzz');
  await attendi_prompt(pagina, 0, 'ostrel');
  verifica('an unknown name: said', await pagina.isVisible('#sconosciuto') &&
    (await pagina.textContent('#sconosciuto')).includes('zzz'), await pagina.textContent('#sconosciuto'));
  senza_guasti('an unknown name', pagina);
  await pagina.close();
}
// Opened as a file: it says that it must be served over http, and how.
{
  const pagina = await browser.newPage();
  await pagina.goto('file://' + path.resolve(sito, 'index.html'));
  // Its own policy goes with it wherever it is served from, or from no server at all.
  const politica = await pagina.getAttribute('meta[http-equiv="Content-Security-Policy"]', 'content');
  verifica('the page carries its own policy', /script-src 'self' 'wasm-unsafe-eval'(;|$)/.test(politica ?? ''), politica);
  verifica('opened as a file: said', await pagina.isVisible('#da-file') &&
    (await pagina.textContent('#da-file')).includes('http.server'), 'not said');
  await pagina.close();
}
// A program that comes slowly: "loading" until it runs. One that cannot be loaded: said.
{
  const pagina = await nuova();
  await pagina.route('**/ostrel.wasm', async (via) => {
    await new Promise((fatto) => setTimeout(fatto, 1500));
    await via.continue();
  });
  await pagina.goto(indirizzo);
  await pagina.waitForTimeout(500);
  const prima = await pagina.textContent('#stato');
  await attendi_prompt(pagina, 0, 'ostrel');
  verifica('a slow download: loading first', prima.includes('Caricamento') && prima.includes('Loading'), prima);
  verifica('a slow download: then running', (await pagina.textContent('#stato')).includes('In esecuzione'),
    await pagina.textContent('#stato'));
  await pagina.close();
}
for (const file of ['ostrel.wasm', 'ostrel.js']) {
  const pagina = await browser.newPage();
  await pagina.route('**/' + file, (via) => via.fulfill({ status: 404 }));
  await pagina.goto(indirizzo);
  const detto = await attendi_stato(pagina, 'non si pu');
  verifica(`${file} missing: said`, detto.includes('could not be loaded'), detto);
  await pagina.close();
}

// Before the page's own script runs, the page itself says that it is loading, and has no Stop
// to press; where that script, or the terminal that it imports, cannot be loaded, its status
// says so, with no Stop and no terminal left.
{
  const pagina = await browser.newPage();
  await pagina.route('**/pagina.js', async (via) => {
    await new Promise((fatto) => setTimeout(fatto, 1500));
    await via.continue();
  });
  await pagina.goto(indirizzo, { waitUntil: 'commit' });
  await pagina.waitForSelector('#stato');
  const prima = await pagina.textContent('#stato');
  verifica('before the script: loading, said by the page', prima.includes('Caricamento') && prima.includes('Loading'), prima);
  verifica('before the script: no Stop', await pagina.isHidden('#ferma'), 'Stop shown');
  await pagina.waitForFunction(() => window.funzioni !== undefined);
  await attendi_prompt(pagina, 0, 'ostrel');
  await pagina.close();
}
for (const file of ['pagina.js', 'xterm/xterm.esm.js']) {
  const pagina = await browser.newPage();
  await pagina.route('**/' + file, (via) => via.fulfill({ status: 404 }));
  await pagina.goto(indirizzo);
  const detto = await attendi_stato(pagina, 'non si pu');
  verifica(`${file} missing: said`, detto.includes('could not be loaded: pagina.js'), detto);
  verifica(`${file} missing: no Stop, no terminal`, await pagina.isHidden('#ferma') && await pagina.isHidden('#terminale'),
    'still shown');
  await pagina.close();
}

// On a slow line, 2 s there and back and 50 kB/s, as a school's may be: the program's files
// load beside the terminal's, not after them, and the source after the first prompt, which
// comes within 17 s.
{
  const pagina = await nuova();
  const cdp = await pagina.context().newCDPSession(pagina);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 2000, downloadThroughput: 50000, uploadThroughput: 50000 });
  const inizio = Date.now();
  await pagina.goto(indirizzo, { waitUntil: 'commit', timeout: 60000 });
  await pagina.waitForFunction(() => window.funzioni?.testo().includes('dammi'), null, { timeout: 60000 });
  const secondi = (Date.now() - inizio) / 1000;
  verifica('a slow line: the first prompt within 17 s', secondi < 17, secondi + ' s');
  senza_guasti('a slow line', pagina);
  await pagina.close();
}

// A run to share: ?ingresso= is typed at the prompts, and the link on the page gives the
// address of the run on screen with what was typed so far.
{
  const pagina = await nuova();
  await pagina.goto(indirizzo + '?programma=vandry&ingresso=' + encodeURIComponent('0 0\n4 3\n8 0\n'));
  await attendi_stato(pagina, 'stato di uscita');
  verifica('a shared run: typed at the prompts',
    (await mostrato(pagina)) === atteso('vandry', ['0 0', '4 3', '8 0'], '0 0\n4 3\n8 0\n'), await mostrato(pagina));
  senza_guasti('a shared run', pagina);
  await pagina.close();
}
{
  const pagina = await nuova();
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await digita(pagina, '-0.35 0');
  await attendi_stato(pagina, 'stato di uscita');
  const collegamento = new URL(await pagina.getAttribute('#collegamento', 'href'), pagina.url());
  verifica('the link to the run: its input', collegamento.searchParams.get('ingresso') === '-0.35 0\n' &&
    collegamento.searchParams.get('programma') === 'ostrel', collegamento.href);
  const altra = await nuova();
  await altra.goto(collegamento.href);
  await attendi_stato(altra, 'stato di uscita');
  verifica('the link to the run: the same run', (await mostrato(altra)) === (await mostrato(pagina)), await mostrato(altra));
  senza_guasti('the link to the run', pagina);
  senza_guasti('the link to the run, opened', altra);
  await altra.close();
  await pagina.close();
}
// Whatever the parameter holds is only typed: markup stays text, control characters go, and
// a long one neither hangs the page nor reaches the program whole.
{
  const pagina = await nuova();
  let finestre = 0;
  pagina.on('dialog', (d) => { finestre++; d.dismiss(); });
  const ostile = '<img src=x onerror=alert(1)>\x1b[2J\x1b]0;titolo\x07 0 1\n' + '7'.repeat(200000);
  const inizio = Date.now();
  await pagina.goto(indirizzo + '?ingresso=' + encodeURIComponent(ostile));
  await attendi_stato(pagina, 'stato di uscita');
  const testo = await pagina.evaluate(() => window.funzioni.testo());
  verifica('a hostile input: typed as text', testo.includes('<img src=x onerror=alert(1)>[2J]0;titolo 0 1') &&
    finestre === 0 && (await pagina.$$('img')).length === 0 && (await pagina.title()).includes('ostrel'), testo.slice(0, 300));
  verifica('a hostile input: in good time', Date.now() - inizio < 30000, (Date.now() - inizio) + ' ms');
  senza_guasti('a hostile input', pagina);
  await pagina.close();
}

// The worker's own check of the name, whatever the page asks of it: it loads no script but
// the two programs'.
{
  const pagina = await nuova();
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  // The source view loads after the first prompt: its requests are not the workers'.
  await pagina.waitForFunction(() => document.querySelector('#sorgente .numeri').textContent !== '');
  const chiesti = [];
  pagina.on('request', (r) => chiesti.push(new URL(r.url()).pathname));
  const risposte = await pagina.evaluate((nomi) => Promise.all(nomi.map((n) => new Promise((fatto) => {
    const w = new Worker('lavoratore.js');
    w.onmessage = (e) => { fatto(e.data); w.terminate(); };
    w.onerror = (e) => { e.preventDefault(); fatto({ onerror: e.message }); w.terminate(); };
    w.postMessage({ avvia: n });
  }))), ['https://example.invalid/x', '../ostrel', 'zzz', 'ostrel.js', '']);
  verifica('the worker refuses a name that is not a program',
    risposte.every((m) => m.errore === 'programma sconosciuto'), JSON.stringify(risposte));
  verifica('the worker loads nothing for it', chiesti.every((c) => c === '/lavoratore.js'), chiesti.join(' '));
  senza_guasti('the worker refuses', pagina);
  await pagina.close();
}

// Beside the terminal, on a wide screen, the source of the program that runs there: the file
// it was built from, whole, with a number for each line, coloured; and its manual pages, in
// Italian and English.
for (const programma of ['ostrel', 'vandry']) {
  const pagina = await nuova({ viewport: { width: 1900, height: 1000 } });
  await pagina.goto(indirizzo + '?programma=' + programma);
  await attendi_prompt(pagina, 0, programma);
  await pagina.waitForFunction(() => document.querySelector('#sorgente .numeri').textContent !== '');
  const visto = await pagina.evaluate(() => ({
    nome: document.getElementById('file-sorgente').textContent,
    testo: document.getElementById('codice-sorgente').textContent,
    numeri: document.querySelector('#sorgente .numeri').textContent.split('\n'),
    colori: document.querySelectorAll('#codice-sorgente [class^="hljs-"]').length,
    accanto: document.getElementById('sorgente').getBoundingClientRect().left >=
      document.getElementById('terminale').getBoundingClientRect().right &&
      document.getElementById('sorgente').getBoundingClientRect().right <= window.innerWidth &&
      document.documentElement.scrollWidth <= window.innerWidth,
  }));
  const vero = fs.readFileSync(path.join(qui, '..', 'samples', '7-function', programma + '.cpp'), 'utf8');
  const righe = vero.split('\n').length - 1;
  verifica(`${programma}: its source, whole, under its name`, visto.testo === vero && visto.nome === programma + '.cpp',
    visto.nome + ': ' + visto.testo.slice(0, 200));
  verifica(`${programma}: a number a line`, visto.numeri.length === righe && visto.numeri[righe - 1] === String(righe),
    `${visto.numeri.length} numbers, ${righe} lines`);
  verifica(`${programma}: coloured`, visto.colori > 20, visto.colori + ' coloured parts');
  verifica(`${programma}: beside the terminal`, visto.accanto, 'not beside it');
  for (const [lingua, sezione] of [['it', 'STATO DI USCITA'], ['en', 'EXIT STATUS']]) {
    const manuale = await nuova();
    await manuale.goto(new URL(await pagina.getAttribute('#manuale-' + lingua, 'href'), indirizzo).href);
    const testo = (await manuale.textContent('body')).replace(/\s+/g, ' ');
    verifica(`${programma}: its manual in ${lingua}`, testo.includes(sezione) && testo.includes(programma) &&
      (await manuale.getAttribute('html', 'lang')) === lingua, testo.slice(0, 200));
    senza_guasti(`${programma}: its manual in ${lingua}`, manuale);
    await manuale.close();
  }
  senza_guasti(`${programma}: its source`, pagina);
  await pagina.close();
}

// "Copia l'output" copies the program's standard output byte for byte, tabs included and the
// typed lines left out, and "Salva l'output" saves the same bytes as a file.
{
  const pagina = await nuova();
  await pagina.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await digita(pagina, '0 0.1');
  await attendi_stato(pagina, 'stato di uscita');
  const nativa = spawnSync(path.join(nativi, 'ostrel'), { input: '0 0.1\n' }).stdout.toString();
  await pagina.click('#copia-uscita');
  await pagina.waitForFunction(() => navigator.clipboard.readText().then((t) => t !== ''));
  const copiata = await pagina.evaluate(() => navigator.clipboard.readText());
  verifica("Copia l'output: the program's bytes", copiata === nativa, JSON.stringify(copiata.slice(0, 120)));
  const [scaricato] = await Promise.all([pagina.waitForEvent('download'), pagina.click('#salva-uscita')]);
  const salvata = fs.readFileSync(await scaricato.path(), 'utf8');
  verifica("Salva l'output: the program's bytes, as ostrel.txt", salvata === nativa && scaricato.suggestedFilename() === 'ostrel.txt',
    scaricato.suggestedFilename() + ' ' + JSON.stringify(salvata.slice(0, 120)));
  senza_guasti("Copia l'output", pagina);
  await pagina.close();
}

// Accessibility: axe-core finds no violation of WCAG 2.1 A or AA at the prompt and after a
// run; the terminal's input has an Italian name; Shift+Tab leaves the terminal.
const AXE = fs.readFileSync(path.join(qui, 'node_modules', 'axe-core', 'axe.min.js'), 'utf8');
async function violazioni(pagina) {
  // Through the debugger, which the page's policy does not stop, as it would a script tag.
  await pagina.evaluate(AXE);
  const esito = await pagina.evaluate(() => window.axe.run(document,
    { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } }));
  return esito.violations.map((v) => `${v.id} (${v.nodes.length}): ${v.nodes[0].target.join(' ')}`);
}
for (const [programma, risposte] of [['ostrel', ['0 0.1']], ['vandry', ['0 0', '4 3', '8 0']]]) {
  const pagina = await nuova({ viewport: { width: 1400, height: 900 } });
  await pagina.goto(indirizzo + '?programma=' + programma);
  await attendi_prompt(pagina, 0, programma);
  await pagina.waitForFunction(() => document.querySelector('#sorgente .numeri').textContent !== '');
  const al_prompt = await violazioni(pagina);
  verifica(`${programma}: no WCAG 2.1 AA violation at the prompt`, al_prompt.length === 0, al_prompt.join('; '));
  const nome = await pagina.getAttribute('.xterm textarea', 'aria-label');
  verifica(`${programma}: the terminal's input named in Italian`, (nome ?? '').startsWith('Ingresso del terminale'), nome);
  for (const [i, risposta] of risposte.entries()) {
    await attendi_prompt(pagina, i, programma);
    await digita(pagina, risposta);
  }
  await attendi_stato(pagina, 'stato di uscita');
  const dopo = await violazioni(pagina);
  verifica(`${programma}: no WCAG 2.1 AA violation after a run`, dopo.length === 0, dopo.join('; '));
  await pagina.focus('.xterm textarea');
  await pagina.keyboard.press('Shift+Tab');
  const fuori = await pagina.evaluate(() => !document.activeElement.closest('#terminale'));
  verifica(`${programma}: Shift+Tab leaves the terminal`, fuori, 'the focus stayed');
  senza_guasti(`${programma}: accessibility`, pagina);
  await pagina.close();
}

// At a laptop's widths too, the source stands beside the terminal, within the screen.
for (const larghezza of [1280, 1366, 1440, 1536]) {
  const pagina = await nuova({ viewport: { width: larghezza, height: 800 } });
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await pagina.waitForFunction(() => document.querySelector('#sorgente .numeri').textContent !== '');
  const accanto = await pagina.evaluate(() => {
    const sorgente = document.getElementById('sorgente').getBoundingClientRect();
    return sorgente.left >= document.getElementById('terminale').getBoundingClientRect().right &&
      sorgente.right <= window.innerWidth && sorgente.width >= 250 &&
      document.documentElement.scrollWidth <= window.innerWidth;
  });
  verifica(`${larghezza} px: the source beside the terminal`, accanto, 'not beside it');
  senza_guasti(`${larghezza} px`, pagina);
  await pagina.close();
}

await browser.close();
server.close();
process.exit(falliti === 0 ? 0 : 1);
