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
    })),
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
  // x, the values, the lower end and the cell's width, as %f prints them.
  for (const numero of ['0.100000', '1.800000', '-5.100000', '23.250000', '0.472500'])
    verifica(`0 0.1: ${numero} told`, s.testo.includes(numero), s.testo);
  const [f1, f2, f3] = s.funzioni;
  verifica('0 0.1: f1 in cell 14, its quotient 14.603...', f1.cella === '14' && f1.dentro === 'true' && f1.testo.includes('= 14.603'), JSON.stringify(f1));
  verifica('0 0.1: f2, the lower end itself, in cell 0', f2.cella === '0' && f2.dentro === 'true' && f2.testo.includes('= 0;'), JSON.stringify(f2));
  verifica('0 0.1: f3, the upper end, one past the last cell', f3.cella === '60' && f3.dentro === 'false' &&
    f3.testo.includes('= 60.00000') && f3.testo.includes('a destra') && f3.testo.includes('on the right'), JSON.stringify(f3));
});

prova_su_pagina('a line that is not a chart row explains nothing', { viewport: { width: 1400, height: 1000 } }, async (pagina) => {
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
          !(f.testo.includes(`la copre la cifra ${sopra},`) && f.testo.includes(`the digit ${sopra}, in the same cell`)))
        diverse.push(`X= ${riga.x}: f${f.funzione} covered by ${sopra}, and not said so: ${f.testo}`);
    }
    // The lower end and the width under the names the program gives them.
    if (!s.testo.includes(`(valore \u2212 ${basso}) / ${larghezza}`) || !s.testo.includes(`${larghezza} = `))
      diverse.push(`X= ${riga.x}: not told as (value \u2212 ${basso}) / ${larghezza}: ${s.testo}`);
  }
  verifica(`${programma} ${risposte.join(' ')}: ${righe.length} rows, each told as drawn`, righe.length > 0 && diverse.length === 0,
    diverse.slice(0, 5).join('\n'));
});

// A vertical side has no cell: at its own abscissa its value is undefined, elsewhere infinite.
prova_su_pagina('vandry, a vertical side: no cell, NaN at its abscissa and infinite beside it', { viewport: { width: 1400, height: 1000 } }, async (pagina) => {
  await pagina.goto(indirizzo + '?programma=vandry');
  await rispondi(pagina, 'vandry', ['1 0', '1 2', '3 0']);
  await clicca_riga(pagina, 'X= 1.020000');
  const accanto = (await spiegato(pagina, '1.020000')).funzioni[0];
  await clicca_riga(pagina, 'X= 1.000000');
  const sopra = (await spiegato(pagina, '1.000000')).funzioni[0];
  verifica('a vertical side at its abscissa: NaN, no cell', sopra.cella === '' && sopra.dentro === 'false' &&
    sopra.testo.includes('NaN') && sopra.testo.includes('non compare') && sopra.testo.includes('does not show'), JSON.stringify(sopra));
  verifica('a vertical side beside it: infinite, no cell', accanto.cella === '' && accanto.dentro === 'false' &&
    accanto.testo.includes('infinito') && accanto.testo.includes('infinite'), JSON.stringify(accanto));
});
