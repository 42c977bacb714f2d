// The site kept for a visit with no network: after a first visit, a second one with the
// server gone loads and runs both programs, the source beside them; a new release, once
// visited, replaces what was kept, whole. Each case serves a copy of the site of its own and
// stops its server, as a classroom's Wi-Fi drops.
//   node web/tests/fuori_rete_test.mjs SITO NATIVI
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after } from 'node:test';
import {
  attendi_prompt, attendi_sorgente, attendi_stato, browser, prova, radice, rispondi, server_di, sito, verifica,
} from './banco.mjs';

// A copy of the site, served until spento() stops the server and every connection it has;
// the copy goes once the file's cases are done.
const copie = [];
after(() => copie.forEach((copia) => fs.rmSync(copia, { recursive: true, force: true })));
// Its files dated a month back, as a release's zip dates them, which the browser's own cache
// then takes as fresh for days.
const UN_MESE_FA = new Date(Date.now() - 30 * 86400 * 1000);
async function servito() {
  const copia = fs.mkdtempSync(path.join(os.tmpdir(), 'sito-'));
  copie.push(copia);
  fs.cpSync(sito, copia, { recursive: true });
  for (const f of fs.readdirSync(copia, { recursive: true }))
    fs.utimesSync(path.join(copia, f), UN_MESE_FA, UN_MESE_FA);
  const server = server_di(copia);
  await new Promise((fatto) => server.listen(0, '127.0.0.1', fatto));
  return {
    copia,
    indirizzo: `http://127.0.0.1:${server.address().port}/`,
    spento() {
      server.closeAllConnections();
      return new Promise((fatto) => server.close(fatto));
    },
  };
}

// A case on a copy of the site served for it, in a browser context of its own: whatever the
// case does, the context is then closed and the server stopped.
function prova_servita(nome, corpo) {
  prova(nome, async () => {
    const servizio = await servito();
    const contesto = await browser.newContext();
    try {
      await corpo({ ...servizio, contesto });
    } finally {
      await contesto.close();
      await servizio.spento();
    }
  });
}

// A first visit, until the whole site is kept: the cache's name and how many files it holds.
async function prima_visita(contesto, indirizzo) {
  const pagina = await contesto.newPage();
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await attendi_sorgente(pagina);
  const tenuto = await pagina.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const nomi = (await caches.keys()).filter((n) => n.startsWith('funzioni-'));
    return { nomi, file: nomi.length === 1 ? (await (await caches.open(nomi[0])).keys()).length : 0 };
  });
  await pagina.close();
  return tenuto;
}

// A new release in the copy: one file changed, dated a day back, and the site's service
// worker made again, as the release's build makes it.
function nuova_versione(copia) {
  fs.appendFileSync(path.join(copia, 'stile.css'), '\n/* nuova versione */\n');
  const ieri = new Date(Date.now() - 86400 * 1000);
  fs.utimesSync(path.join(copia, 'stile.css'), ieri, ieri);
  const fatto = spawnSync(process.execPath, [path.join(radice, 'web', 'servizio.mjs'), copia]);
  verifica('the new release\'s service worker made', fatto.status === 0, fatto.stderr.toString());
}

// A new page of the context, the server gone, and the style sheet as it gets it.
async function stile_fuori_rete(contesto, indirizzo) {
  const fuori = await contesto.newPage();
  await fuori.goto(indirizzo);
  return { fuori, stile: await fuori.evaluate(() => fetch('stile.css').then((r) => r.text())) };
}

prova_servita('offline after the first visit: both programs load and run', async ({ indirizzo, spento, contesto }) => {
  const tenuto = await prima_visita(contesto, indirizzo);
  const file_del_sito = fs.readdirSync(sito, { recursive: true }).filter((f) => fs.statSync(path.join(sito, f)).isFile());
  verifica('the first visit keeps the whole site under one name', tenuto.nomi.length === 1 && tenuto.file >= file_del_sito.length,
    JSON.stringify(tenuto) + ` of ${file_del_sito.length}`);
  await spento();

  const pagina = await contesto.newPage();
  await pagina.goto(indirizzo + '?ingresso=0%200.1%0A');
  const stato = await attendi_stato(pagina, 'stato di uscita');
  verifica('offline: ostrel runs a shared run to its end', stato.includes('stato di uscita 0') &&
    (await pagina.evaluate(() => window.funzioni.testo())).includes('FINE DEL GRAFICO'), stato);
  await attendi_sorgente(pagina);
  verifica('offline: the source beside it', (await pagina.textContent('#codice-sorgente')).includes('int main'), 'missing');
  await pagina.goto(indirizzo + '?programma=vandry');
  const detto = await rispondi(pagina, 'vandry', ['0 0', '4 3', '8 0']);
  verifica('offline: vandry runs', detto.includes('stato di uscita 0'), detto);
  // The manual as the manual, byte for byte: not the page, which names vandry too.
  const manuale = await pagina.goto(indirizzo + 'manuale/it/vandry.html');
  const vero = fs.readFileSync(path.join(sito, 'manuale', 'it', 'vandry.html'), 'utf8');
  verifica('offline: the manual, byte for byte', manuale.ok() && (await manuale.text()) === vero, String(manuale.status()));
});

// A server half way through an update: the new release's worker, with a file that is not yet
// the one its list names. Its install fails, and the release kept before stays, whole.
prova_servita('a release served half updated is not kept: the one before stays', async ({ copia, indirizzo, spento, contesto }) => {
  const vecchio = (await prima_visita(contesto, indirizzo)).nomi;
  nuova_versione(copia);
  fs.appendFileSync(path.join(copia, 'stile.css'), '\n/* ancora in arrivo */\n');
  const pagina = await contesto.newPage();
  await pagina.goto(indirizzo);
  await attendi_sorgente(pagina);
  const esito = await pagina.evaluate(async () => {
    const registrazione = await navigator.serviceWorker.getRegistration();
    await registrazione.update().catch(() => {});
    for (let i = 0; i < 50 && registrazione.installing; i++)
      await new Promise((fatto) => setTimeout(fatto, 100));
    return (await caches.keys()).filter((n) => n.startsWith('funzioni-'));
  });
  verifica('half updated: the release kept before, alone', JSON.stringify(esito) === JSON.stringify(vecchio),
    `${vecchio} then ${esito}`);
  await spento();
  const { fuori, stile } = await stile_fuori_rete(contesto, indirizzo);
  verifica('half updated, offline: the file of the release kept', !stile.includes('nuova versione'), stile.slice(-80));
});

// A line that connects and never answers, as a crowded Wi-Fi's: the page kept comes within
// 8 s all the same, its first prompt and all.
prova_servita('a line that never answers: the kept page\'s first prompt within 8 s', async ({ indirizzo, spento, contesto }) => {
  await prima_visita(contesto, indirizzo);
  await spento();
  const prese = [];
  const muto = net.createServer((presa) => prese.push(presa));
  await new Promise((fatto) => muto.listen(Number(new URL(indirizzo).port), '127.0.0.1', fatto));
  try {
    const pagina = await contesto.newPage();
    // Nothing in the browser's own cache, as when its copies have gone stale.
    await (await contesto.newCDPSession(pagina)).send('Network.clearBrowserCache');
    const inizio = Date.now();
    await pagina.goto(indirizzo, { waitUntil: 'commit', timeout: 20000 });
    await attendi_prompt(pagina, 0, 'ostrel');
    const secondi = (Date.now() - inizio) / 1000;
    verifica('a line that never answers: the first prompt within 8 s', secondi < 8, secondi + ' s');
  } finally {
    prese.forEach((presa) => presa.destroy());
    await new Promise((fatto) => muto.close(fatto));
  }
});

// Online the network comes first: a file changed on the server, in the same release, is what
// the page gets, and not the copy kept.
prova_servita('online: a file changed on the server is what the page gets', async ({ copia, indirizzo, spento, contesto }) => {
  await prima_visita(contesto, indirizzo);
  fs.appendFileSync(path.join(copia, 'sorgenti', 'ostrel.cpp'), '// cambiato sul server\n');
  const pagina = await contesto.newPage();
  await pagina.goto(indirizzo);
  await attendi_sorgente(pagina);
  const sorgente = await pagina.evaluate(() => fetch('sorgenti/ostrel.cpp').then((r) => r.text()));
  verifica('online: the file as the server has it now', sorgente.endsWith('// cambiato sul server\n') &&
    await pagina.evaluate(() => navigator.serviceWorker.controller !== null), sorgente.slice(-60));
  await spento();
});

prova_servita('a new release, once visited, replaces the kept files whole', async ({ copia, indirizzo, spento, contesto }) => {
  const vecchio = (await prima_visita(contesto, indirizzo)).nomi;
  nuova_versione(copia);
  const pagina = await contesto.newPage();
  await pagina.goto(indirizzo);
  await attendi_sorgente(pagina);
  const nuovo = await pagina.evaluate(async (prima) => {
    for (let i = 0; i < 200; i++) {
      const nomi = (await caches.keys()).filter((n) => n.startsWith('funzioni-'));
      if (nomi.length === 1 && nomi[0] !== prima)
        return nomi;
      await new Promise((fatto) => setTimeout(fatto, 100));
    }
    return caches.keys();
  }, vecchio[0]);
  verifica('the old release\'s cache dropped, the new one kept', nuovo.length === 1 && nuovo[0] !== vecchio[0],
    `${vecchio} then ${nuovo}`);
  await spento();
  const { fuori, stile } = await stile_fuori_rete(contesto, indirizzo);
  verifica('offline: the new release\'s file', stile.includes('nuova versione'), stile.slice(-80));
  await attendi_prompt(fuori, 0, 'ostrel');
});
