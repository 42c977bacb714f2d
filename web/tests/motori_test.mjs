// The page's lesson in each of the three engines (motori.mjs), the one MOTORE names: a run
// typed, a run shared and its link, a line's code, a chart row explained, a step, the page
// with no network once kept, and a run framed in a lesson of another origin. Each case's
// name starts with its engine's.
//   MOTORE=chromium|firefox|webkit node web/tests/motori_test.mjs SITO NATIVI
import fs from 'node:fs';
import path from 'node:path';
import { after, before } from 'node:test';
import { atteso, browser, lezione, PROMPT, prova, radice, schermo, server_di, sito, verifica } from './banco.mjs';
import { MOTORI } from './motori.mjs';

const nome = process.env.MOTORE ?? 'chromium';
const motore = MOTORI[nome];
if (!motore?.c_e()) {
  console.log(`# SKIP: no ${nome} on this machine`);
  process.exit(0);
}

// The site, served as banco.mjs serves it, and with no network at all while rete is false:
// every connection cut, as when a classroom's Wi-Fi drops.
let rete = true;
const server = server_di(sito);
const servi = server.listeners('request')[0];
server.removeAllListeners('request');
server.on('request', (richiesta, risposta) => (rete ? servi(richiesta, risposta) : richiesta.socket.destroy()));
let indirizzo = null;
before(async () => {
  await new Promise((fatto) => server.listen(0, '127.0.0.1', fatto));
  indirizzo = `http://127.0.0.1:${server.address().port}/`;
});
after(() => server.close());

const codice = fs.readFileSync(path.join(radice, 'samples', '7-function', 'ostrel.cpp'), 'utf8').split('\n');
const riga_con = (testo) => codice.findIndex((r) => r.includes(testo)) + 1;
const SCRIVANIA = { width: 1280, height: 800 };

// A case on a page of the engine's own, of the size given, closed whatever happens.
function caso(titolo, corpo, misura = SCRIVANIA) {
  prova(`${nome}: ${titolo}`, async () => {
    const pagina = await motore.apri(browser, misura);
    try {
      await corpo(pagina);
    } finally {
      await pagina.chiudi();
    }
  });
}

const testo = () => window.funzioni?.testo() ?? '';
// In a frame whose page has not come yet, not yet.
const finito = () => document.getElementById('stato')?.textContent.includes('stato di uscita') ?? false;
// The middle of the terminal's row that starts with a text, in the window's coordinates.
const dove_riga = (inizio) => {
  const riga = [...document.querySelectorAll('.xterm-rows > div')].find((r) => r.textContent.startsWith(inizio));
  const r = riga?.getBoundingClientRect();
  return r ? [r.left + 60, r.top + r.height / 2] : null;
};
// A click on a row once the terminal's renderer has drawn it: the program's status can come
// before its last rows reach the screen.
async function clic_riga(pagina, inizio) {
  await pagina.attendi(dove_riga, inizio);
  await pagina.clic(...await pagina.valuta(dove_riga, inizio));
}
const dove_elemento = (id) => {
  const r = document.getElementById(id).getBoundingClientRect();
  return [r.left + r.width / 2, r.top + r.height / 2];
};

// ostrel 0 0.1 typed at its prompt, once the terminal is clicked, as the native run shows it.
async function a_mano(pagina, come) {
  await pagina.attendi((p) => window.funzioni?.testo().includes(p), PROMPT.ostrel[0].trimEnd());
  await pagina.clic(...await pagina.valuta(dove_elemento, 'terminale'));
  await pagina.scrivi('0 0.1\n');
  await pagina.attendi(finito);
  const visto = schermo(await pagina.valuta(testo));
  const voluto = atteso('ostrel', ['0 0.1'], '0 0.1\n');
  verifica(`${nome}: ${come}, the native run's screen`, visto === voluto, `${visto}\ninstead of\n${voluto}`);
}

caso('a run typed at the prompt, and the link to it', async (pagina) => {
  await pagina.vai(indirizzo);
  await a_mano(pagina, 'typed');
  const link = await pagina.valuta(() => document.getElementById('collegamento').href);
  verifica(`${nome}: the link holds the input`, new URL(link).searchParams.get('ingresso') === '0 0.1\n', link);
});

caso('a run shared, a line\'s code, a chart row explained, a step, a table line explained', async (pagina) => {
  await pagina.vai(indirizzo + '?ingresso=' + encodeURIComponent('0 0.1\n'));
  await pagina.attendi(finito);
  await pagina.attendi(() => document.querySelector('#codice-sorgente .riga') !== null);
  const visto = schermo(await pagina.valuta(testo));
  verifica(`${nome}: shared, the native run's screen`, visto === atteso('ostrel', ['0 0.1'], '0 0.1\n'), visto);
  // The row X= 0.100000: its line of code marked, and each digit's cell told as the row has it.
  await clic_riga(pagina, 'X= 0.100000');
  await pagina.attendi(() => document.querySelector('#spiegazione h3') !== null);
  const segnate = await pagina.valuta(() => [...document.querySelectorAll('#codice-sorgente .riga[aria-current="true"]')]
    .map((r) => Number(r.dataset.numero)));
  verifica(`${nome}: the row's line of code marked`, segnate.join() === String(riga_con('disegna_riga(')), segnate.join());
  const { riga, detto } = await pagina.valuta(() => ({
    riga: [...document.querySelectorAll('.xterm-rows > div')].find((r) => r.textContent.startsWith('X= 0.100000')).textContent,
    detto: document.getElementById('spiegazione').textContent,
  }));
  const celle = riga.slice(riga.search(/[.123]{60}/), riga.search(/[.123]{60}/) + 60);
  // A digit that the row does not show is said not to show, or to be covered.
  for (const cifra of ['1', '2', '3']) {
    const casella = celle.indexOf(cifra);
    verifica(`${nome}: the explanation puts f${cifra} where the row has it, ${casella < 0 ? 'nowhere' : 'cell ' + casella}`,
      casella >= 0 ? detto.includes(`casella ${casella}: l\u00ec compare la cifra ${cifra}`)
        : detto.includes(`la cifra ${cifra} non compare`) || detto.includes(`la cifra ${cifra} \u00e8 per\u00f2 coperta`), `${celle}\n${detto}`);
  }
  // The row's call is the step; Avanti goes on to the last call, the chart's end, told and
  // framed in the terminal.
  const titolo = await pagina.valuta(() => document.getElementById('passo-titolo').textContent);
  verifica(`${nome}: the row clicked is the step`, titolo.startsWith('Chiamata 16 di 17'), titolo);
  await pagina.clic(...await pagina.valuta(dove_elemento, 'avanti'));
  await pagina.attendi(() => document.getElementById('passo-titolo').textContent.startsWith('Chiamata 17 di 17') &&
    document.querySelector('#passo-chiamata code.chiamata')?.textContent);
  const passo = await pagina.valuta(() => ({ chiamata: document.querySelector('#passo-chiamata code.chiamata')?.textContent,
    incorniciati: document.querySelectorAll('.xterm-screen .passo-attuale').length,
    segnate: [...document.querySelectorAll('#codice-sorgente .riga[aria-current="true"]')].map((r) => Number(r.dataset.numero)) }));
  const fine = riga_con('chiudi_grafico(');
  verifica(`${nome}: a step, its call quoted, marked and framed`, passo.chiamata === codice[fine - 1].trim() &&
    passo.segnate.join() === String(fine) && passo.incorniciati > 0, JSON.stringify(passo));
  // The table's line x = 0.1: f1's value worked out in this engine as the program works it out,
  // the figures by hand: 0.1 as a float, times -22 and plus 4 in double, rounded to a float.
  await clic_riga(pagina, '0.100000 ');
  await pagina.attendi(() => document.querySelector('#spiegazione h3')?.textContent.includes('tabella'));
  const y1 = await pagina.valuta(() => document.querySelector('#spiegazione [data-variabile="y1"]')?.textContent ?? '');
  verifica(`${nome}: a table line, f1 worked out in float and double`, y1.startsWith('y1 = f1(0.100000) = 0.100000 \u00d7 (\u221222) + 4 = 1.800000.') &&
    y1.includes('in double, \u22122.2000000327825546 + 4 = 1.7999999672174454; arrotondato a float, 1.7999999523162842, che %f stampa 1.800000.'), y1);
});

caso('kept, the page runs with no network', async (pagina) => {
  await pagina.vai(indirizzo);
  await pagina.attendi(() => document.querySelector('#codice-sorgente .riga') !== null);
  const tenuta = await pagina.valuta(() => Promise.race([navigator.serviceWorker.ready.then(() => true),
    new Promise((fatto) => setTimeout(() => fatto(false), 20000))]));
  verifica(`${nome}: the site kept`, tenuta, 'no service worker within 20 s');
  rete = false;
  try {
    await pagina.vai(indirizzo);
    await a_mano(pagina, 'with no network');
  } finally {
    rete = true;
  }
});

caso('framed in a lesson of another origin', async (pagina) => {
  await pagina.vai(indirizzo + '?ingresso=' + encodeURIComponent('0 0.1\n'));
  await pagina.attendi(finito);
  await pagina.clic(...await pagina.valuta(dove_elemento, 'incorpora'));
  await pagina.attendi(() => document.getElementById('codice-incorporato').textContent !== '');
  const incorporato = await pagina.valuta(() => document.getElementById('codice-incorporato').textContent);
  const paragrafo = '<p>' + 'Una lezione sulle rette. '.repeat(20) + '</p>';
  const server_lezione = await lezione(`<!DOCTYPE html><html><body>${paragrafo}${incorporato}${paragrafo.repeat(6)}</body></html>`);
  try {
    await pagina.vai(`http://127.0.0.1:${server_lezione.address().port}/lezione.html`);
    await pagina.attendi(finito, undefined, { cornice: true });
    await pagina.attendi(() => [...document.querySelectorAll('.xterm-rows > div')].some((d) => d.textContent.startsWith('X= 0.000000')),
      undefined, { cornice: true });
    const disposta = await pagina.valuta(() => {
      const terminale = document.getElementById('terminale').getBoundingClientRect();
      const riga = [...document.querySelectorAll('.xterm-rows > div')].find((d) => d.textContent.startsWith('X= 0.000000'));
      const colonna = document.querySelector('.xterm-screen').getBoundingClientRect().width / 100;
      return { alto: innerHeight, terminale: [terminale.top, terminale.bottom], schermo: window.funzioni.testo(),
        fine_riga: riga.getBoundingClientRect().left + riga.textContent.trimEnd().length * colonna,
        destra: Math.min(terminale.right, innerWidth), titolo: document.querySelector('h1').getBoundingClientRect().top };
    }, undefined, true);
    verifica(`${nome}: framed, the shared run`, schermo(disposta.schermo) === atteso('ostrel', ['0 0.1'], '0 0.1\n'), disposta.schermo);
    verifica(`${nome}: framed, the terminal whole on the first screen, a chart row whole, the title after`,
      disposta.terminale[0] >= 0 && disposta.terminale[1] <= disposta.alto && disposta.fine_riga <= disposta.destra &&
      disposta.titolo > disposta.terminale[1], JSON.stringify({ ...disposta, schermo: undefined }));
    verifica(`${nome}: framed, the lesson where it was`, await pagina.valuta(() => window.scrollY) === 0, 'scrolled');
  } finally {
    server_lezione.close();
  }
});

// At the screens a class has, a chart row clicked with its terminal in view: the row stays on
// screen, its explanation's title shows in the answers' box, Avanti is on screen to press, and
// the terminal frames the row's call; Avanti then shows the next row's step with its I.
for (const [larga, alta] of [[390, 844], [768, 1024], [1024, 768], [1280, 800], [1366, 768], [1920, 1080]])
  caso(`${larga}×${alta}: a row clicked, its answer on screen`, async (pagina) => {
    await pagina.vai(indirizzo + '?ingresso=' + encodeURIComponent('-1 1\n'));
    // Once the run has ended and its step's buttons, which take room from the terminal, are there.
    await pagina.attendi(() => document.getElementById('stato').textContent.includes('stato di uscita') &&
      document.querySelector('#codice-sorgente .riga') !== null && !document.getElementById('avanti').hidden);
    await pagina.valuta(() => document.getElementById('terminale').scrollIntoView({ block: 'end' }));
    await clic_riga(pagina, 'X= 0.900000');
    await pagina.attendi(() => document.querySelector('#spiegazione h3') !== null);
    await new Promise((fatto) => setTimeout(fatto, 400));
    const visti = await pagina.valuta(() => {
      const risposte = document.getElementById('risposte').getBoundingClientRect();
      const dentro = (r, su = 0, giu = innerHeight) => r.top >= su - 1 && r.bottom <= giu + 1;
      const riga = [...document.querySelectorAll('.xterm-rows > div')].find((d) => d.textContent.startsWith('X= 0.900000'));
      return { riga: !!riga && dentro(riga.getBoundingClientRect()),
        spiegazione: dentro(document.querySelector('#spiegazione h3').getBoundingClientRect(), Math.max(0, risposte.top),
          Math.min(innerHeight, risposte.bottom)),
        avanti: dentro(document.getElementById('avanti').getBoundingClientRect()),
        incorniciata: document.querySelector('.xterm-screen .passo-attuale') !== null };
    });
    verifica(`${nome} ${larga}×${alta}: the row, its explanation, Avanti on screen, the row framed`,
      Object.values(visti).every(Boolean), JSON.stringify(visti));
    // Avanti: the next row's step, X= 1.000000, whose sample number I = 10 (x = I / 10) shows
    // in the answers' box, on screen.
    await pagina.clic(...await pagina.valuta(dove_elemento, 'avanti'));
    await pagina.attendi(() => document.querySelector('#passo [data-variabile="I"]')?.textContent === 'I = 10');
    const contatore = await pagina.valuta(() => {
      const risposte = document.getElementById('risposte').getBoundingClientRect();
      const r = document.querySelector('#passo [data-variabile="I"]').getBoundingClientRect();
      return { top: r.top, bottom: r.bottom, su: Math.max(0, risposte.top), giu: Math.min(innerHeight, risposte.bottom) };
    });
    verifica(`${nome} ${larga}×${alta}: Avanti, the step's I = 10 on screen`,
      contatore.top >= contatore.su - 1 && contatore.bottom <= contatore.giu + 1, JSON.stringify(contatore));
  }, { width: larga, height: alta });
