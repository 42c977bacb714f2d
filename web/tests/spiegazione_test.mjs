// A chart row explained: a click on a row opens, beside the terminal, why each digit stands
// where it stands, from what the program drew the row with. The cells told must be the row
// drawn: each digit in its function's cell, a later function's over an earlier one's, and
// none of a function whose cell lies outside the row.
//   node web/tests/spiegazione_test.mjs SITO NATIVI
import fs from 'node:fs';
import path from 'node:path';
import {
  clicca_riga, indirizzo, LARGHEZZA, prova_su_pagina, radice, rispondi, verifica,
} from './banco.mjs';

// The names that the program's own call of disegna_riga gives the row's lower end and its
// cells' width, its last two arguments.
function nomi_del_programma(programma) {
  const codice = fs.readFileSync(path.join(radice, 'samples', '7-function', programma + '.cpp'), 'utf8');
  const argomenti = codice.match(/disegna_riga\(([^;]*)\);/)[1].split(',').map((a) => a.trim());
  return argomenti.slice(-2);
}

// What the explanation says of the row clicked: its title, and for each function its
// element's data and text.
async function spiegato(pagina, x) {
  await pagina.waitForFunction((t) => document.querySelector('#spiegazione h3')?.textContent.includes(t), 'X= ' + x);
  return pagina.evaluate(() => ({
    visibile: !document.getElementById('spiegazione').hidden,
    vivo: document.getElementById('spiegazione').getAttribute('aria-live'),
    testo: document.getElementById('spiegazione').textContent,
    funzioni: [...document.querySelectorAll('#spiegazione [data-funzione]')].map((e) => ({
      funzione: e.dataset.funzione, cella: e.dataset.cella, dentro: e.dataset.dentro, testo: e.textContent,
      en: document.querySelector(`#spiegazione [lang="en"] [data-function="${e.dataset.funzione}"]`)?.textContent ?? '',
    })),
    // Italian first, all of it, then English: no English inside the Italian part.
    parti: [...document.querySelectorAll('#spiegazione > div')].map((d) => ({ lingua: d.lang || 'it', inglese: d.querySelector('[lang="en"]') !== null })),
  }));
}

// The row as the explanation's cells draw it: a later digit over an earlier one.
function disegnata(funzioni) {
  const celle = Array(LARGHEZZA).fill('.');
  for (const f of funzioni)
    if (f.dentro === 'true')
      celle[Number(f.cella)] = f.funzione;
  return celle.join('');
}

// The chart rows on the terminal, as they show: their abscissa, and their cells.
async function righe_del_grafico(pagina) {
  const testo = await pagina.evaluate(() => window.funzioni.testo());
  return testo.split('\n').filter((r) => r.startsWith('X= ')).map((r) => ({ x: r.slice(3).split(' ')[0], celle: r.slice(-LARGHEZZA) }));
}

prova_su_pagina('ostrel 0 0.1, the row X= 0.100000, value by value', { viewport: { width: 1400, height: 1000 } }, async (pagina) => {
  await pagina.goto(indirizzo);
  await rispondi(pagina, 'ostrel', ['0 0.1']);
  await clicca_riga(pagina, 'X= 0.100000');
  const s = await spiegato(pagina, '0.100000');
  // Shown, and read on demand: a screen reader is told the line of code, not the whole of it.
  verifica('0 0.1: shown, and no live region', s.visibile && s.vivo === null, JSON.stringify(s));
  // x, the values, the lower end and the cell's width, as %f prints them, a minus as a minus.
  for (const numero of ['0.100000', '1.800000', '\u22125.100000', '23.250000', '0.472500'])
    verifica(`0 0.1: ${numero} told`, s.testo.includes(numero), s.testo);
  verifica('0 0.1: Italian, then English', JSON.stringify(s.parti) === JSON.stringify([{ lingua: 'it', inglese: false }, { lingua: 'en', inglese: false }]),
    JSON.stringify(s.parti));
  // Ymax as the last allarga left it: 23.25, the largest value, f3(0.1).
  verifica('0 0.1: where the cells\' width comes from, its numbers put in',
    s.testo.includes('intervallo = (Ymax \u2212 Ymin) / 60 = (23.250000 \u2212 (\u22125.100000)) / 60 = 0.472500'), s.testo);
  const [f1, f2, f3] = s.funzioni;
  // The numbers put in, worked out by hand: (1.8 + 5.1) / 0.4725 = 14.6031746...
  verifica('0 0.1: f1 in cell 14, its numbers put in', f1.cella === '14' && f1.dentro === 'true' &&
    f1.testo.includes('(1.800000 \u2212 (\u22125.100000)) / 0.472500 = 14.603174;'), JSON.stringify(f1));
  verifica('0 0.1: f2, the lower end itself, in cell 0', f2.cella === '0' && f2.dentro === 'true' && f2.testo.includes('= 0.000000;'), JSON.stringify(f2));
  verifica('0 0.1: f3, the upper end, one past the last cell, and why', f3.cella === '60' && f3.dentro === 'false' &&
    f3.testo.includes('= 60.000000') && f3.testo.includes('oltre l\'ultima (la 59)') && f3.testo.includes('valore pi\u00f9 grande, Ymax') &&
    f3.en.includes('past the last (59)') && f3.en.includes('largest value, Ymax'), JSON.stringify(f3));
});

// A table's line clicked: each value worked out from its function's code, Italian first.
prova_su_pagina('ostrel 0 0.1, the table line x = 0.100000 clicked: each value worked out from its code', { viewport: { width: 1400, height: 1000 } }, async (pagina) => {
  await pagina.goto(indirizzo);
  await rispondi(pagina, 'ostrel', ['0 0.1']);
  await clicca_riga(pagina, '0.100000 ');
  await pagina.waitForFunction(() => document.querySelector('#spiegazione h3')?.textContent.includes('tabella'));
  const s = await pagina.evaluate(() => ({
    visibile: !document.getElementById('spiegazione').hidden,
    titolo: document.querySelector('#spiegazione h3').textContent,
    voci: [...document.querySelectorAll('#spiegazione [data-variabile]')].map((e) => [e.dataset.variabile, e.textContent]),
    en: [...document.querySelectorAll('#spiegazione [lang="en"] [data-variable]')].map((e) => e.textContent),
    parti: [...document.querySelectorAll('#spiegazione > div')].map((d) => d.lang || 'it'),
  }));
  verifica('table line: shown, titled by its x', s.visibile && s.titolo.includes('La riga della tabella con x = 0.100000') &&
    s.titolo.includes("The table's row with x = 0.100000"), JSON.stringify(s));
  verifica('table line: Italian, then English', JSON.stringify(s.parti) === JSON.stringify(['it', 'en']), JSON.stringify(s.parti));
  verifica('table line: y1, y2, y3, each with its function\'s code and numbers', JSON.stringify(s.voci.map(([v]) => v)) === '["y1","y2","y3"]' &&
    s.voci[0][1].startsWith('y1 = f1(0.100000) = 0.100000 \u00d7 (\u221222) + 4 = 1.800000. Passo per passo:') &&
    s.voci[1][1].startsWith('y2 = f2(0.100000) = \u22125 \u2212 0.100000 = \u22125.100000.') &&
    s.en[2].startsWith('y3 = f3(0.100000) = 0.100000 \u00d7 12.5 + 22 = 23.250000. Step by step:'), JSON.stringify(s));
});

prova_su_pagina('a line that is neither a chart row nor a table line explains nothing', { viewport: { width: 1400, height: 1000 } }, async (pagina) => {
  await pagina.goto(indirizzo);
  await rispondi(pagina, 'ostrel', ['0 0.1']);
  await clicca_riga(pagina, 'X= 0.000000');
  await spiegato(pagina, '0.000000');
  await clicca_riga(pagina, 'Il min e il max');
  await pagina.waitForFunction(() => document.getElementById('spiegazione').hidden);
  verifica('the range line: no explanation', await pagina.isHidden('#spiegazione'), 'shown');
});

// Every chart row of each run, clicked: the cells told are the row drawn.
for (const [programma, risposte] of [
  ['ostrel', ['-1 1']],
  ['ostrel', ['0.7 1']],
  ['ostrel', ['-6 -6']],
  ['vandry', ['0 0', '4 3', '8 0']],
  ['vandry', ['0 0', '1 0', '3 1']],
  ['vandry', ['1 0', '1 2', '3 0']],
  // All three on one line: in every row the three digits share a cell.
  ['vandry', ['0 0', '2 1', '4 2']],
]) prova_su_pagina(`${programma} ${risposte.join(' ')}: every chart row explained as it is drawn`, { viewport: { width: 1400, height: 1000 } }, async (pagina) => {
  await pagina.goto(indirizzo + '?programma=' + programma);
  await rispondi(pagina, programma, risposte);
  const righe = await righe_del_grafico(pagina);
  const [basso, larghezza] = nomi_del_programma(programma);
  const diverse = [];
  // From the last row up, as clicca_riga scrolls the terminal back.
  for (const riga of [...righe].reverse()) {
    await clicca_riga(pagina, 'X= ' + riga.x);
    const s = await spiegato(pagina, riga.x);
    if (s.funzioni.length !== 3 || disegnata(s.funzioni) !== riga.celle)
      diverse.push(`X= ${riga.x}: drawn ${riga.celle}, told ${disegnata(s.funzioni)}`);
    // A digit that a later one covers is said to be covered by the digit that shows there.
    for (const f of s.funzioni) {
      const sopra = riga.celle[Number(f.cella)];
      if (f.dentro === 'true' && sopra !== f.funzione &&
          !(f.testo.includes(`coperta dalla ${sopra},`) && f.en.includes(`the digit ${sopra}, written later in the same cell, covers`)))
        diverse.push(`X= ${riga.x}: f${f.funzione} covered by ${sopra}, and not said so: ${f.testo}`);
      // A value below the lower end is below the range, though truncation puts it in cell 0.
      const [, quoziente] = f.testo.match(/ = (\S+);/) ?? [];
      if (quoziente?.startsWith('\u2212') && f.cella !== '' && !(f.testo.includes(`sotto ${basso}`) && f.en.includes(`below ${basso}`)))
        diverse.push(`X= ${riga.x}: f${f.funzione} below ${basso}, and not said so: ${f.testo}`);
      if (/e[-+]\d/.test(f.testo))
        diverse.push(`X= ${riga.x}: f${f.funzione} told in an exponent's form: ${f.testo}`);
    }
    // The lower end and the width under the names the program gives them.
    if (!s.testo.includes(`(v \u2212 ${basso}) / ${larghezza}`) || !s.testo.includes(`${larghezza} = `))
      diverse.push(`X= ${riga.x}: not told as (v \u2212 ${basso}) / ${larghezza}: ${s.testo}`);
  }
  verifica(`${programma} ${risposte.join(' ')}: ${righe.length} rows, each told as drawn`, righe.length > 0 && diverse.length === 0,
    diverse.slice(0, 5).join('\n'));
});

// A vertical side has no cell: at its own abscissa its value is undefined, elsewhere infinite;
// and the cause is told, a side with no slope.
prova_su_pagina('vandry, a vertical side: no cell, NaN at its abscissa and infinite beside it', { viewport: { width: 1400, height: 1000 } }, async (pagina) => {
  await pagina.goto(indirizzo + '?programma=vandry');
  await rispondi(pagina, 'vandry', ['1 0', '1 2', '3 0']);
  await clicca_riga(pagina, 'X= 1.020000');
  const accanto = (await spiegato(pagina, '1.020000')).funzioni[0];
  await clicca_riga(pagina, 'X= 1.000000');
  const sopra = (await spiegato(pagina, '1.000000')).funzioni[0];
  verifica('a vertical side at its abscissa: nan, no cell, the side vertical', sopra.cella === '' && sopra.dentro === 'false' &&
    /vale -?nan/.test(sopra.testo) && sopra.testo.includes('verticale') && sopra.testo.includes('non compare') &&
    sopra.en.includes('vertical') && sopra.en.includes('does not show'), JSON.stringify(sopra));
  verifica('a vertical side beside it: infinite, no cell, the side vertical', accanto.cella === '' && accanto.dentro === 'false' &&
    /vale -?inf/.test(accanto.testo) && accanto.testo.includes('verticale') && accanto.en.includes('no slope'), JSON.stringify(accanto));
});
