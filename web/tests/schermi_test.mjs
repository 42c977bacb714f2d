// Each answer where the learner is looking, at the screens a class has, with touch where a
// phone or a tablet has it: a chart row clicked or tapped stays on screen with its
// explanation and its code, or the code's text; Avanti, pressed three times where it then
// stands, needs no scrolling, and each step is on screen, shown in the terminal itself. And a
// run framed in a lesson with Incorpora's code, made in a small window and in a large one.
//   node web/tests/schermi_test.mjs SITO NATIVI
import fs from 'node:fs';
import path from 'node:path';
import {
  attendi_passi, attendi_sorgente, attendi_stato, atteso, clicca_riga, indirizzo, lezione, nel_terminale, prova_su_pagina, radice, TELEFONO,
  verifica,
} from './banco.mjs';

const SCHERMI = [
  ['a phone, 390×844', { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true }],
  ['a tablet upright, 768×1024', { viewport: { width: 768, height: 1024 }, isMobile: true, hasTouch: true }],
  ['a tablet sideways, 1024×768', { viewport: { width: 1024, height: 768 }, isMobile: true, hasTouch: true }],
  ['a laptop, 1280×800', { viewport: { width: 1280, height: 800 } }],
  ['a laptop, 1366×768', { viewport: { width: 1366, height: 768 } }],
  ['a desktop, 1920×1080', { viewport: { width: 1920, height: 1080 } }],
];

const codice = fs.readFileSync(path.join(radice, 'samples', '7-function', 'ostrel.cpp'), 'utf8').split('\n');
const riga_con = (testo) => codice.findIndex((r) => r.includes(testo)) + 1;

// Where an element is seen: its box cut by every box around it that scrolls or clips, in the
// window's coordinates; null where hidden or cut away.
async function visto(pagina, selettore) {
  return pagina.evaluate((s) => {
    const elemento = document.querySelector(s);
    if (!elemento || elemento.closest('[hidden]') || elemento.getClientRects().length === 0)
      return null;
    let { top, bottom, left, right } = elemento.getBoundingClientRect();
    for (let su = elemento.parentElement; su; su = su.parentElement) {
      if (getComputedStyle(su).overflow === 'visible')
        continue;
      const r = su.getBoundingClientRect();
      [top, bottom, left, right] = [Math.max(top, r.top), Math.min(bottom, r.bottom), Math.max(left, r.left), Math.min(right, r.right)];
    }
    return bottom > top && right > left ? { top, bottom, left, right, alto: innerHeight, largo: innerWidth } : null;
  }, selettore);
}
// Whole on screen: seen, and within the window, to the rounding of a pixel.
const sullo_schermo = (r) => r !== null && r.top >= -0.5 && r.bottom <= r.alto + 0.5;
const detto = (r) => JSON.stringify(r && { top: Math.round(r.top), bottom: Math.round(r.bottom), alto: r.alto });

// Presses a button where it stands, as a finger or the mouse does, scrolling nothing first.
async function premi_dove_sta(pagina, selettore, tocco) {
  const r = await pagina.locator(selettore).boundingBox();
  const [x, y] = [r.x + r.width / 2, r.y + r.height / 2];
  await (tocco ? pagina.touchscreen.tap(x, y) : pagina.mouse.click(x, y));
}

// The three rows after X= -0.900000 of ostrel -1 1, as the native run's screen has them:
// after a click on that row, the calls that Avanti steps on.
const a_vista = (testo) => testo.replace(/\s+/g, ' ').trim();
const SCHERMO = atteso('ostrel', ['-1 1'], '-1 1\n').split('\n');
const DOPO = ['X= -0.800000', 'X= -0.700000', 'X= -0.600000'].map((x) => SCHERMO.find((r) => r.startsWith(x)));

// ostrel -1 1 run to its end beside its code, then the terminal's line that starts with
// inizio brought into view by the terminal's wheel and clicked, or tapped; found, as trovata
// says.
async function clicca_dopo_la_corsa(pagina, trovata, inizio, tocco) {
  await pagina.goto(indirizzo + '?ingresso=' + encodeURIComponent('-1 1\n'));
  await attendi_stato(pagina, 'stato di uscita');
  await attendi_sorgente(pagina);
  // The step's buttons, which take room from the terminal, there before the row is found.
  await attendi_passi(pagina);
  const schermo = await pagina.locator('.xterm-screen').boundingBox();
  await pagina.mouse.move(schermo.x + 20, schermo.y + 20);
  verifica(trovata, await clicca_riga(pagina, inizio, { tocco }), 'not in the terminal');
}
// Where the terminal's row that starts with inizio stands in the window; null where none does.
const dove_riga = (pagina, inizio) => pagina.evaluate((t) => {
  const r = [...document.querySelectorAll('.xterm-rows > div')].find((d) => d.textContent.startsWith(t));
  return r ? { top: r.getBoundingClientRect().top, bottom: r.getBoundingClientRect().bottom, alto: innerHeight } : null;
}, inizio);

for (const [nome, opzioni] of SCHERMI) prova_su_pagina(`${nome}: every answer on screen`, opzioni, async (pagina) => {
  const tocco = opzioni.hasTouch === true;
  await clicca_dopo_la_corsa(pagina, `${nome}: the row found`, 'X= -0.900000', tocco);
  await pagina.waitForSelector('#spiegazione h3');
  await pagina.waitForTimeout(300);
  const riga = await dove_riga(pagina, 'X= -0.900000');
  verifica(`${nome}: the row clicked still on screen`, sullo_schermo(riga), detto(riga));
  const spiegata = await visto(pagina, '#spiegazione h3');
  verifica(`${nome}: its explanation on screen`, sullo_schermo(spiegata), detto(spiegata));
  // Beside the terminal, the line of code on screen; under it, far down, its text quoted under
  // the terminal, or by the step that the click makes of the row's call.
  const disegna = riga_con('disegna_riga(');
  const segnata = await visto(pagina, `#codice-sorgente .riga[data-numero="${disegna}"][aria-current="true"]`);
  const quotata = (await visto(pagina, '#riga-vista code')) ? '#riga-vista code' : '#passo-chiamata code.chiamata';
  const citata = await visto(pagina, quotata);
  const citazione = await pagina.evaluate((q) => document.querySelector(q)?.textContent, quotata);
  verifica(`${nome}: its line of code on screen, or quoted there`, sullo_schermo(segnata) ||
    (sullo_schermo(citata) && citazione === codice[disegna - 1].trim()), `${detto(segnata)} ${detto(citata)} ${citazione}`);
  const cliccata = Number((await pagina.textContent('#passo-titolo')).match(/^Chiamata (\d+) /)?.[1]);
  for (const [k, riga_dopo] of DOPO.entries()) {
    const avanti = await visto(pagina, '#avanti');
    verifica(`${nome}: Avanti on screen for press ${k + 1}`, sullo_schermo(avanti), detto(avanti));
    await premi_dove_sta(pagina, '#avanti', tocco);
    await pagina.waitForFunction((n) => document.getElementById('passo-titolo').textContent.startsWith(`Chiamata ${n} `), cliccata + k + 1);
    await pagina.waitForTimeout(200);
    const passo = await visto(pagina, '#passo-chiamata');
    verifica(`${nome}: step ${k + 1} on screen`, sullo_schermo(passo), detto(passo));
    // Its row's sample number, x = I / 10: I = −8 for X= −0.8, and on.
    const I = `I = \u2212${8 - k}`;
    const contatore = await pagina.waitForFunction((t) => document.querySelector('#passo [data-variabile="I"]')?.textContent === t, I,
      { timeout: 5000 }).then(() => visto(pagina, '#passo [data-variabile="I"]'), () => null);
    verifica(`${nome}: step ${k + 1} shows ${I} on screen`, sullo_schermo(contatore), detto(contatore));
    const quotata = await pagina.textContent('#passo-chiamata code.chiamata');
    verifica(`${nome}: step ${k + 1} quotes its line of code`, quotata === codice[disegna - 1].trim(), quotata);
    const terminale = await nel_terminale(pagina);
    verifica(`${nome}: step ${k + 1} framed in the terminal, on screen`, terminale.sullo_schermo &&
      a_vista(terminale.incorniciato) === a_vista(riga_dopo), JSON.stringify(terminale));
    verifica(`${nome}: what comes after step ${k + 1} veiled`, terminale.velato_fino_in_fondo, JSON.stringify(terminale));
  }
});

// A table's line clicked or tapped at each screen: the line stays on screen, and so do its
// explanation's title and its first value's work, in the answers' box, and Avanti.
for (const [nome, opzioni] of SCHERMI) prova_su_pagina(`${nome}: a table line's explanation on screen`, opzioni, async (pagina) => {
  await clicca_dopo_la_corsa(pagina, `${nome}: the table line found`, '-0.900000 ', opzioni.hasTouch === true);
  await pagina.waitForFunction(() => document.querySelector('#spiegazione h3')?.textContent.includes('tabella'));
  await pagina.waitForTimeout(300);
  const riga = await dove_riga(pagina, '-0.900000 ');
  verifica(`${nome}: the table line still on screen`, sullo_schermo(riga), detto(riga));
  for (const [cosa, selettore] of [['its explanation', '#spiegazione h3'], ['y1\'s work', '#spiegazione [data-variabile="y1"]'],
    ['Avanti', '#avanti']]) {
    const r = await visto(pagina, selettore);
    verifica(`${nome}: ${cosa} on screen`, sullo_schermo(r), detto(r));
  }
});

// Incorpora's code, made in a phone's window and in a desktop's, frames the run in a lesson of
// another origin at a laptop's size: the same frame from both, in which the run comes first,
// the terminal and a chart row whole on the frame's first screen, the title after it; and a
// click on a row shows its explanation there, with no scrolling of the frame.
prova_su_pagina('framed with Incorpora\'s code: the run first, a chart row whole', TELEFONO, async (pagina, altra) => {
  const codici = [];
  for (const [p, largo] of [[pagina, null], [await altra({ viewport: { width: 1920, height: 1080 } }), 1920]]) {
    await p.goto(indirizzo + '?ingresso=' + encodeURIComponent('0 0.1\n'));
    await attendi_stato(p, 'stato di uscita');
    await p.locator('#incorpora').click();
    await p.waitForFunction(() => document.getElementById('codice-incorporato').textContent !== '');
    codici.push(await p.textContent('#codice-incorporato'));
    verifica(`Incorpora in a ${largo ?? 390} px window: allowed the clipboard, loaded lazily`,
      codici.at(-1).includes(' allow="clipboard-write" loading="lazy" '), codici.at(-1));
  }
  verifica('Incorpora: one size from any window', codici[0] === codici[1], codici.join('\n'));
  const testo = '<p>' + 'Una lezione sulle rette. '.repeat(20) + '</p>';
  const server = await lezione(`<!DOCTYPE html><html><body>${testo}${codici[0]}${testo.repeat(6)}</body></html>`);
  try {
    const classe = await altra({ viewport: { width: 1280, height: 800 } });
    await classe.goto(`http://127.0.0.1:${server.address().port}/lezione.html`);
    const cornice = classe.frames().find((f) => f !== classe.mainFrame());
    await cornice.waitForFunction(() => document.getElementById('stato').textContent.includes('stato di uscita'));
    await classe.waitForTimeout(300);
    const disposta = await cornice.evaluate(() => {
      const terminale = document.getElementById('terminale').getBoundingClientRect();
      const riga = [...document.querySelectorAll('.xterm-rows > div')].find((d) => d.textContent.startsWith('X= 0.000000'));
      const r = riga.getBoundingClientRect();
      const colonna = document.querySelector('.xterm-screen').getBoundingClientRect().width / 100;
      return { alto: innerHeight, largo: innerWidth, terminale: [terminale.top, terminale.bottom],
        // The row's last cell, past its label and its cells, and the box's visible right edge.
        fine_riga: r.left + riga.textContent.trimEnd().length * colonna,
        destra: Math.min(document.getElementById('terminale').getBoundingClientRect().right, innerWidth),
        titolo: document.querySelector('h1').getBoundingClientRect().top };
    });
    verifica('framed: the terminal whole on the first screen', disposta.terminale[0] >= 0 &&
      disposta.terminale[1] <= disposta.alto, JSON.stringify(disposta));
    verifica('framed: a chart row whole', disposta.fine_riga <= disposta.destra, JSON.stringify(disposta));
    verifica('framed: the title after the run', disposta.titolo > disposta.terminale[1], JSON.stringify(disposta));
    const riquadro = classe.frameLocator('iframe');
    await riquadro.locator('.xterm-rows > div', { hasText: 'X= 0.000000' }).click({ force: true });
    await cornice.waitForSelector('#spiegazione h3');
    await classe.waitForTimeout(300);
    const spiegata = await visto(cornice, '#spiegazione h3');
    verifica('framed: a row\'s explanation on the frame\'s screen, unscrolled', sullo_schermo(spiegata) &&
      await cornice.evaluate(() => window.scrollY) === 0, detto(spiegata));
  } finally {
    server.close();
  }
});

// A projector: A+ and A− make the terminal's text and the code's larger and smaller together;
// and the terminal's text follows the reader's own text size, here a browser's standard font
// set from 16 px to 20 px, at a width where both have the code under the terminal.
prova_su_pagina('a projector: larger and smaller text, from the reader\'s own size', { viewport: { width: 1000, height: 800 } },
  async (pagina, altra) => {
    const misura = (p) => p.evaluate(() => ({ cella: document.querySelector('.xterm-screen').getBoundingClientRect().width / 100,
      codice: parseFloat(getComputedStyle(document.querySelector('#codice-sorgente')).fontSize) }));
    const vicino = (a, b, di) => Math.abs(a / b - 1) <= di;
    await pagina.goto(indirizzo);
    await attendi_sorgente(pagina);
    const prima = await misura(pagina);
    await pagina.click('#testo-grande');
    const grande = await misura(pagina);
    await pagina.click('#testo-piccolo');
    await pagina.click('#testo-piccolo');
    const piccolo = await misura(pagina);
    verifica('A+: a quarter larger, the terminal and the code', vicino(grande.cella, prima.cella * 1.25, 0.06) &&
      vicino(grande.codice, prima.codice * 1.25, 0.02), JSON.stringify([prima, grande]));
    verifica('A− twice: an eighth smaller', vicino(piccolo.cella, prima.cella * 0.875, 0.06) &&
      vicino(piccolo.codice, prima.codice * 0.875, 0.02), JSON.stringify([prima, piccolo]));
    const lettore = await altra({ viewport: { width: 1000, height: 800 } });
    await (await lettore.context().newCDPSession(lettore)).send('Page.setFontSizes', { fontSizes: { standard: 20, fixed: 20 } });
    await lettore.goto(indirizzo);
    await attendi_sorgente(lettore);
    const suo = await misura(lettore);
    verifica('the reader\'s 20 px: the terminal\'s text a quarter larger', vicino(suo.cella, prima.cella * 1.25, 0.06),
      JSON.stringify([prima, suo]));
  });
