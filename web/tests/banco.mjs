// The bench of the page's tests in a browser: the site served over plain http under a strict
// policy, headless Chromium driven by playwright-core, the screen a terminal shows for a
// native run, and the helpers that type at the page as a person does. Each test file runs
//   node web/tests/NAME_test.mjs SITO NATIVI [SCHERMATA]
// SITO: build-web/sito; NATIVI: the native build's bin/; SCHERMATA: where a screenshot goes.
// Chromium is the one on PATH, or CHROMIUM. Each case is a test of node's runner, named, run
// in order, and selectable (--test-name-pattern); the server and the browser start before
// the first and stop after the last.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';

export const [sito, nativi, schermata] = process.argv.slice(2);
// The project's top folder.
export const radice = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', '..');
// The cells of a chart row, as the chart module has them.
export const LARGHEZZA = Number(fs.readFileSync(path.join(radice, 'chart', 'chart.h'), 'utf8')
  .match(/^constexpr int LARGHEZZA = (\d+);/m)[1]);

const TIPI = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.css': 'text/css', '.wasm': 'application/wasm', '.cpp': 'text/plain; charset=utf-8' };
// A static server of the site in cartella, as http://127.0.0.1:PORT/ once listening. Room
// for an address as long as a browser sends, as a run shared with a long input has. Under
// /gz/ the same site compressed with gzip, as a static host serves it; under /tt/ with a
// policy that takes only Trusted Types where a script's address is given.
export function server_di(cartella) {
  const radice_del_sito = path.resolve(cartella);
  return http.createServer({ maxHeaderSize: 1 << 21 }, (richiesta, risposta) => {
    let nome = decodeURIComponent(new URL(richiesta.url, 'http://x').pathname);
    const [, come] = nome.match(/^\/(gz|tt)\//) ?? [];
    if (come)
      nome = nome.slice(come.length + 1);
    const file = path.join(radice_del_sito, nome === '/' ? 'index.html' : path.normalize(nome));
    if (!file.startsWith(radice_del_sito) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      risposta.writeHead(404).end();
      return;
    }
    // Every page served under a strict policy, as a careful server sends it: no inline script.
    const politica = "script-src 'self' 'wasm-unsafe-eval'" + (come === 'tt' ? "; require-trusted-types-for 'script'" : '');
    // Last-Modified and no Cache-Control, as python3 -m http.server serves a site, which the
    // browser may then keep for a tenth of the file's age.
    risposta.writeHead(200, { 'Content-Type': TIPI[path.extname(file)] ?? 'application/octet-stream',
      'Content-Security-Policy': politica, 'Last-Modified': fs.statSync(file).mtime.toUTCString(),
      ...(come === 'gz' ? { 'Content-Encoding': 'gzip' } : {}) });
    const leggi = fs.createReadStream(file);
    (come === 'gz' ? leggi.pipe(zlib.createGzip()) : leggi).pipe(risposta);
  });
}
// A lesson of another origin: a server of its own, on another port, that gives corpo as
// every page.
export async function lezione(corpo) {
  const server = http.createServer((richiesta, risposta) => risposta.writeHead(200, { 'Content-Type': 'text/html' }).end(corpo));
  await new Promise((fatto) => server.listen(0, '127.0.0.1', fatto));
  return server;
}
const server = server_di(sito);
export let indirizzo = null;

function trova_chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const cartella of (process.env.PATH ?? '').split(path.delimiter))
    for (const nome of ['chromium', 'chromium-browser'])
      if (fs.existsSync(path.join(cartella, nome))) return path.join(cartella, nome);
  throw new Error('no chromium on PATH: set CHROMIUM');
}
export let browser = null;
before(async () => {
  await new Promise((fatto) => server.listen(0, '127.0.0.1', fatto));
  indirizzo = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: trova_chromium(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
});
after(async () => {
  await browser?.close();
  server.close();
});

// The prompts, as tests/domande.json holds them for every test, without the line break and
// the blank that come before each.
const DOMANDE = JSON.parse(fs.readFileSync(path.join(radice, 'tests', 'domande.json'), 'utf8'));
export const PROMPT = Object.fromEntries(Object.entries(DOMANDE)
  .map(([programma, domande]) => [programma, domande.map((d) => d.replace(/^\n /, ''))]));

// The screen a terminal shows for a native run: the replies echoed after their prompts, tabs
// every eight columns, no blanks at the ends of lines, no empty lines at the end.
export function schermo(testo) {
  const righe = testo.split('\n').map((riga) => {
    let colonne = '';
    for (const c of riga) colonne += c === '\t' ? ' '.repeat(8 - (colonne.length % 8)) : c;
    return colonne.trimEnd();
  });
  while (righe.length > 0 && righe[righe.length - 1] === '') righe.pop();
  return righe.join('\n');
}

export function atteso(programma, risposte, ingresso) {
  let uscita = spawnSync(path.join(nativi, programma), { input: ingresso, maxBuffer: Infinity }).stdout.toString();
  let da = 0;
  risposte.forEach((risposta, i) => {
    const fine = uscita.indexOf(PROMPT[programma][i], da) + PROMPT[programma][i].length;
    uscita = uscita.slice(0, fine) + risposta + '\n' + uscita.slice(fine);
    da = fine;
  });
  return schermo(uscita);
}

export async function mostrato(pagina) {
  return schermo(await pagina.evaluate(() => window.funzioni.testo()));
}

// Until the n-th prompt of the program is on the screen (the blanks before its tab, which
// the screen does not keep, aside).
export async function attendi_prompt(pagina, n, programma) {
  await pagina.waitForFunction((p) => window.funzioni.testo().includes(p), PROMPT[programma][n].trimEnd());
}

export async function attendi_stato(pagina, testo) {
  await pagina.waitForFunction((t) => document.getElementById('stato').textContent.includes(t), testo);
  return pagina.textContent('#stato');
}

// The checks of the case under way, each said as it is made: a case goes on past a check
// that fails, to make the rest, and fails at its end with all that did.
let mancati = [];
export function verifica(nome, vero, dettaglio) {
  console.log(`${vero ? 'ok  ' : 'FAIL'} ${nome}${vero ? '' : ': ' + dettaglio}`);
  if (!vero) mancati.push(`${nome}: ${dettaglio}`);
}

// A case: a test of its own, its checks made by verifica.
export function prova(nome, corpo) {
  test(nome, async () => {
    mancati = [];
    await corpo();
    assert.equal(mancati.length, 0, mancati.join('\n'));
  });
}

// A page that keeps what went wrong in it: an uncaught error, in it or in its workers, an
// error on its console, a request that failed or was refused.
export async function nuova(opzioni = {}) {
  const pagina = await browser.newPage({ viewport: { width: 1000, height: 800 }, ...opzioni });
  pagina.guasti = [];
  pagina.on('pageerror', (e) => pagina.guasti.push('uncaught: ' + e.message));
  pagina.on('console', (m) => m.type() === 'error' && pagina.guasti.push('console: ' + m.text()));
  pagina.on('requestfailed', (r) => pagina.guasti.push('failed: ' + r.url()));
  pagina.on('response', (r) => r.status() >= 400 && pagina.guasti.push(r.status() + ': ' + r.url()));
  pagina.on('worker', (w) => w.on('console', (m) => m.type() === 'error' && pagina.guasti.push('worker: ' + m.text())));
  return pagina;
}
export function senza_guasti(nome, pagina) {
  verifica(nome + ': nothing went wrong', pagina.guasti.length === 0, pagina.guasti.join('; '));
}
// A case on a page of its own, nuova's with opzioni, handed to corpo with altra, which opens
// another page as nuova does: whatever corpo does, each page is then checked for what went
// wrong in it, and closed. With guasti_attesi, where what goes wrong is the case itself, a
// file refused or a page opened from the disk, the pages are closed unchecked.
export function prova_su_pagina(nome, { guasti_attesi = false, ...opzioni }, corpo) {
  prova(nome, async () => {
    const pagine = [await nuova(opzioni)];
    const altra = async (opz = {}) => {
      pagine.push(await nuova(opz));
      return pagine[pagine.length - 1];
    };
    try {
      await corpo(pagine[0], altra);
    } finally {
      for (const [i, pagina] of pagine.entries()) {
        if (!guasti_attesi)
          senza_guasti(i === 0 ? nome : `${nome}, page ${i + 1}`, pagina);
        await pagina.close();
      }
    }
  });
}

// Chromium's CPU throttling: a school laptop, or a phone.
export async function rallenta(pagina, volte) {
  const cdp = await pagina.context().newCDPSession(pagina);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: volte });
}

export async function clic(pagina, id) {
  await pagina.evaluate((i) => document.getElementById(i).click(), id);
}

export async function digita(pagina, testo) {
  await pagina.keyboard.type(testo, { delay: 10 });
  await pagina.keyboard.press('Enter');
}

// Types each reply at its prompt, as digita does, and waits for the end of the run: the status.
export async function rispondi(pagina, programma, risposte) {
  for (const [i, risposta] of risposte.entries()) {
    await attendi_prompt(pagina, i, programma);
    await digita(pagina, risposta);
  }
  return attendi_stato(pagina, 'stato di uscita');
}

// Until the source beside the terminal is drawn.
export async function attendi_sorgente(pagina) {
  await pagina.waitForFunction(() => document.querySelector('#codice-sorgente .riga') !== null);
}

// Until the run that has ended can be stepped through, its step's buttons shown.
export async function attendi_passi(pagina) {
  await pagina.waitForSelector('#avanti', { state: 'visible' });
}

// A phone's screen, touched.
export const TELEFONO = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };

// What axe-core finds against WCAG 2.1 A and AA in the page, or in the part of it that dove
// selects, a line for each kind of violation.
const AXE = fs.readFileSync(path.join(radice, 'web', 'node_modules', 'axe-core', 'axe.min.js'), 'utf8');
export async function violazioni(pagina, dove = 'html') {
  // Through the debugger, which the page's policy does not stop, as it would a script tag.
  await pagina.evaluate(AXE);
  const esito = await pagina.evaluate((d) => window.axe.run(document.querySelector(d),
    { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } }), dove);
  return esito.violations.map((v) => `${v.id} (${v.nodes.length}): ${v.nodes[0].target.join(' ')}`);
}

export async function attendi_righe(pagina, n) {
  await pagina.waitForFunction((m) => window.funzioni.testo().split('\n').length > m, n);
}

// Types each reply at its prompt as a person would, keys one by one, on the page given; the
// keys given in a reply as [Backspace] are pressed as such.
export async function corsa(pagina, nome, programma, risposte, stato, foto) {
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
  verifica(nome + ': 255 explained', (await pagina.isVisible('#nota-255')) === (stato === 255), 'wrongly shown or hidden');
  // The terminal draws its rows in the page's DOM, where a screen reader reads them too.
  const dom = await pagina.textContent('.xterm-rows');
  verifica(nome + ': in the DOM', dom.includes('FINE DEL GRAFICO') || dom.includes('punti coincidenti'), dom);
  if (foto) await pagina.screenshot({ path: foto, fullPage: true });
}

// What the terminal's screen shows under the step's marks: the text of the cells framed, and
// whether the veil reaches the screen's last row.
export async function nel_terminale(pagina) {
  return pagina.evaluate(() => {
    const schermo = document.querySelector('.xterm-screen');
    const righe = [...document.querySelectorAll('.xterm-rows > div')];
    const [larga, alta] = [schermo.clientWidth / 100, schermo.clientHeight / righe.length];
    const cella = (e) => [Math.round(e.offsetTop / alta), Math.round(e.offsetLeft / larga),
      Math.round((e.offsetLeft + e.offsetWidth) / larga), Math.round((e.offsetTop + e.offsetHeight) / alta)];
    const incorniciato = [...schermo.querySelectorAll('.passo-attuale')].map((e) => {
      const [riga, da, a] = cella(e);
      return righe[riga].textContent.slice(da, a);
    }).join('\n');
    const fondo = Math.max(-1, ...[...schermo.querySelectorAll('.passo-dopo')].map((e) => cella(e)[3]));
    const r = schermo.querySelector('.passo-attuale')?.getBoundingClientRect();
    return { incorniciato, velato_fino_in_fondo: fondo === righe.length,
      sullo_schermo: !!r && r.top >= 0 && r.bottom <= innerHeight };
  });
}

// Clicks the row of the terminal that starts with a text, scrolled back by wheel until the row
// is on screen; tocco taps it instead.
export async function clicca_riga(pagina, inizio, { tocco = false } = {}) {
  const schermo = pagina.locator('.xterm-screen');
  const riquadro = await schermo.boundingBox();
  if (!tocco)
    await pagina.mouse.move(riquadro.x + 20, riquadro.y + 20);
  for (let giro = 0; giro < 400; giro++) {
    const dove = await pagina.evaluate((t) => {
      const riga = [...document.querySelectorAll('.xterm-rows > div')].find((r) => r.textContent.startsWith(t));
      return riga ? riga.getBoundingClientRect().top + riga.getBoundingClientRect().height / 2 : null;
    }, inizio);
    if (dove !== null) {
      await (tocco ? pagina.touchscreen.tap(riquadro.x + 30, dove) : pagina.mouse.click(riquadro.x + 30, dove));
      return true;
    }
    await pagina.mouse.wheel(0, -400);
    await pagina.waitForTimeout(20);
  }
  return false;
}
