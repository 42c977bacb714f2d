// The page in a browser: served over plain http, opened in headless Chromium through
// playwright-core, and typed at as a person types. What the terminal shows must be the native
// program's output with the typed replies echoed after their prompts.
//   node web/prova-pagina.mjs SITO NATIVI SCHERMATA
// SITO: build-web/sito; NATIVI: the native build's bin/; SCHERMATA: where the screenshot goes.
// Chromium is the one on PATH, or CHROMIUM.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { chromium } from 'playwright-core';

const [sito, nativi, schermata] = process.argv.slice(2);

const TIPI = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.css': 'text/css', '.wasm': 'application/wasm' };
const server = http.createServer((richiesta, risposta) => {
  const nome = decodeURIComponent(new URL(richiesta.url, 'http://x').pathname);
  const file = path.join(path.resolve(sito), nome === '/' ? 'index.html' : path.normalize(nome));
  if (!file.startsWith(path.resolve(sito)) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
    risposta.writeHead(404).end();
    return;
  }
  risposta.writeHead(200, { 'Content-Type': TIPI[path.extname(file)] ?? 'application/octet-stream' });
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
  let uscita = spawnSync(path.join(nativi, programma), { input: ingresso }).stdout.toString();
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

// Types each reply at its prompt as a person would, keys one by one; the keys given in a
// reply as [Backspace] are pressed as such.
async function corsa(nome, programma, risposte, stato, foto) {
  const pagina = await browser.newPage({ viewport: { width: 1000, height: 800 } });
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
  // The terminal draws its rows in the page's DOM, where a screen reader reads them too.
  const dom = await pagina.textContent('.xterm-rows');
  verifica(nome + ': in the DOM', dom.includes('FINE DEL GRAFICO') || dom.includes('punti coincidenti'), dom);
  if (foto) await pagina.screenshot({ path: foto, fullPage: true });
  await pagina.close();
}

await corsa('ostrel, a typical run', 'ostrel', ['0 0.1'], 0, schermata);
await corsa('vandry, three points, one mistyped and mended', 'vandry', ['0 0', '4 33[Backspace]', '8 0'], 0);
await corsa('vandry, coincident points', 'vandry', ['1 1', '2 2', '1 1'], 255);

// Ctrl-D on an empty line ends the input: both ends stay 0.
{
  const pagina = await browser.newPage();
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await pagina.keyboard.press('Control+D');
  const finale = await attendi_stato(pagina, 'stato di uscita');
  verifica('ostrel, Ctrl-D at the prompt', await mostrato(pagina) === atteso('ostrel', [], ''), await mostrato(pagina));
  verifica('ostrel, Ctrl-D at the prompt: exit status', finale.includes('stato di uscita 0'), finale);
  await pagina.close();
}

// Stop during a run of two million samples: the page answers, the run ends, and it can
// start again.
{
  const pagina = await browser.newPage();
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await pagina.keyboard.type('-100000 100000');
  await pagina.keyboard.press('Enter');
  await pagina.waitForFunction(() => window.funzioni.testo().split('\n').length > 1000);
  await pagina.click('#ferma');
  const finale = await attendi_stato(pagina, 'Fermato');
  verifica('ostrel, stopped during a long run', finale.includes('Stopped'), finale);
  await pagina.click('#ricomincia');
  await attendi_prompt(pagina, 0, 'ostrel');
  verifica('ostrel, started again after the stop', (await mostrato(pagina)) === schermo('\n ' + PROMPT.ostrel[0]),
    await mostrato(pagina));
  await pagina.close();
}

await browser.close();
server.close();
process.exit(falliti === 0 ? 0 : 1);
