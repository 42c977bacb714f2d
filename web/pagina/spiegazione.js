// Why each digit of a chart row stands where it stands, told from what the program drew the
// row with (origini.js keeps it for each row on the terminal): x, the three values, the lower
// end and the cell's width as the program prints them, then each value's quotient and column
// as the program worked them out. Nothing here is worked out again but which cells hold
// which digits, read off those columns. And how each value of a table's line came out, as
// tabella.js works it out again from the program's code.
import { meno } from './chiamata.js';
import { lavori } from './tabella.js';

// The cells of a row, and the names that each program gives the row's lower end, its cells'
// width and the upper end, as the page's head has them from the chart module and the
// programs.
const LARGHEZZA = Number(document.querySelector('meta[name="larghezza"]').content);
const ULTIMA = LARGHEZZA - 1;
export const nomi = (programma) => document.querySelector(`meta[name="riga-${programma}"]`).content.split(' ');

// A number as the program printed it, with a true minus sign (meno); in parentheses where it
// is put into a subtraction.
const dentro_una_differenza = (t) => (t.startsWith('-') ? `(${meno(t)})` : t);

// What the quotient and the column of function f say of its digit: [Italian, English].
// valore: the function's value as printed; quoziente: as printed, with the decimals that
// show its whole part, and preciso with twelve; n: the names; vandry: whether a side's line
// may be vertical.
function dove_cade({ f, valore, quoziente, preciso, colonna, coperta_da, copre, n, vandry }) {
  const [basso, larghezza, alto] = n;
  if (colonna === null) {
    if (!/^-?[0-9]/.test(valore))
      return vandry
        ? [`il lato passa per due punti con la stessa X: \u00e8 verticale, la sua retta non ha pendenza e f${f} vale ${valore}; non c'\u00e8 casella, e la cifra ${f} non compare.`,
          `the side goes through two points with the same X: it is vertical, its line has no slope, and f${f} is ${valore}; there is no cell, and the digit ${f} does not show.`]
        : [`f${f} \u00e8 troppo grande per un float e vale ${valore}: non c'\u00e8 casella, e la cifra ${f} non compare.`,
          `f${f} is too large for a float, and is ${valore}: there is no cell, and the digit ${f} does not show.`];
    if (/nan|inf/.test(quoziente))
      return [`le caselle sono larghe 0, perch\u00e9 ${alto} \u00e8 uguale a ${basso}: il quoziente non \u00e8 un numero finito, non c'\u00e8 casella, e la cifra ${f} non compare.`,
        `the cells are 0 wide, for ${alto} equals ${basso}: the quotient is not a finite number, there is no cell, and the digit ${f} does not show.`];
    return [`un quoziente troppo grande per il numero di una casella: la cifra ${f} non compare.`,
      `a quotient too large for a cell's number: the digit ${f} does not show.`];
  }
  const negativo = quoziente.startsWith('-');
  if (colonna < 0)
    return [`il valore \u00e8 sotto ${basso}, fuori dall'intervallo; troncato verso lo zero, d\u00e0 ${meno(String(colonna))}, prima della casella 0, e la cifra ${f} non compare.`,
      `the value is below ${basso}, out of the range; truncated toward zero it gives ${meno(String(colonna))}, before cell 0, and the digit ${f} does not show.`];
  if (colonna >= LARGHEZZA) {
    // The largest value, the upper end, lies LARGHEZZA cells from the lower, or a little more
    // where the width, rounded to a float, came out a little less.
    const massimo = colonna === LARGHEZZA && Number(preciso) - LARGHEZZA < 1e-4;
    const esatto = Number(preciso) === LARGHEZZA;
    const [perche, why] = !massimo ? ['', '']
      : esatto ? [` Succede al valore pi\u00f9 grande, ${alto}: dista da ${basso} esattamente ${LARGHEZZA} caselle, e la casella ${LARGHEZZA} viene subito dopo l'ultima.`,
        ` So it goes for the largest value, ${alto}: it lies exactly ${LARGHEZZA} cells from ${basso}, and cell ${LARGHEZZA} comes just after the last.`]
        : [` Succede al valore pi\u00f9 grande, ${alto}, quando ${larghezza}, arrotondato a float, \u00e8 un poco pi\u00f9 piccolo di (${alto} \u2212 ${basso}) / ${LARGHEZZA}: ${alto} dista allora da ${basso} un poco pi\u00f9 di ${LARGHEZZA} caselle.`,
          ` So it goes for the largest value, ${alto}, when ${larghezza}, rounded to a float, is a little less than (${alto} \u2212 ${basso}) / ${LARGHEZZA}: ${alto} then lies a little more than ${LARGHEZZA} cells from ${basso}.`];
    return [`troncato, d\u00e0 la casella ${colonna}, oltre l'ultima (la ${ULTIMA}), e la cifra ${f} non compare.${perche}`,
      `truncated, it gives cell ${colonna}, past the last (${ULTIMA}), and the digit ${f} does not show.${why}`];
  }
  const [qui, here] = negativo
    ? [`il valore \u00e8 sotto ${basso}, fuori dall'intervallo, ma, troncato verso lo zero, d\u00e0 comunque la casella 0`,
      `the value is below ${basso}, out of the range, but truncated toward zero it still gives cell 0`]
    : [`troncato, d\u00e0 la casella ${colonna}`, `truncated, it gives cell ${colonna}`];
  if (coperta_da)
    return [`${qui}: la cifra ${f} \u00e8 per\u00f2 coperta dalla ${coperta_da}, scritta dopo nella stessa casella.`,
      `${here}, where the digit ${coperta_da}, written later in the same cell, covers the digit ${f}.`];
  const sopra = copre.length > 0 ? `, che copre la ${copre.join(' e la ')}` : '';
  const over = copre.length > 0 ? `, covering the ${copre.join(' and the ')}` : '';
  return [`${qui}: l\u00ec compare la cifra ${f}${sopra}.`, `${here}, where the digit ${f} shows${over}.`];
}

// An explanation's part in one language: a paragraph, then a list of its lines, each with
// the data attributes that dati(i) gives line i.
export function blocco(lingua, inizio, righe, dati) {
  const parte = document.createElement('div');
  if (lingua === 'en') {
    parte.lang = 'en';
    parte.className = 'in-inglese';
  }
  const p = document.createElement('p');
  p.textContent = inizio;
  const elenco = document.createElement('ul');
  righe.forEach((riga, i) => {
    const voce = document.createElement('li');
    voce.textContent = riga;
    Object.assign(voce.dataset, dati(i));
    elenco.append(voce);
  });
  parte.append(p, elenco);
  return parte;
}

// Fills elemento with the explanation of a row of the program nome, from testo, the row's
// report, and the upper end's value as %f printed it, where it is known: a title, then all of
// it in Italian, then all of it in English; hides it where there is none.
export function spiega(elemento, nome, testo, alto_stampato = null) {
  elemento.replaceChildren();
  elemento.hidden = testo === null;
  if (testo === null)
    return;
  const [x, y1, y2, y3, Ymin, passo, ...resto] = testo.split('\t');
  const valori = [y1, y2, y3];
  const colonne = resto.slice(6, 9).map((c) => (c === '' ? null : Number(c)));
  // The quotient with six decimals, as %f prints it, unless those round it across a whole
  // number, where its cell would not read off it: then with twelve.
  const quozienti = [0, 1, 2].map((i) => (colonne[i] !== null && Math.trunc(Number(resto[i])) !== colonne[i] ? resto[i + 3] : resto[i]));
  const n = nomi(nome);
  const [basso, larghezza, alto] = n;
  const titolo = document.createElement('h3');
  window.in_due_lingue(titolo, `La riga X= ${x}`, `The row X= ${x}`);
  const dentro = colonne.map((c) => c !== null && c >= 0 && c < LARGHEZZA);
  const voci = [0, 1, 2].map((i) => {
    const f = i + 1;
    // A later function's digit covers an earlier one's in the same cell.
    const dopo = [1, 2].map((d) => i + d).filter((j) => j < 3 && dentro[j] && colonne[j] === colonne[i]);
    const coperta_da = dentro[i] && dopo.length > 0 ? dopo[dopo.length - 1] + 1 : null;
    const copre = [0, 1].filter((j) => j < i && dentro[j] && colonne[j] === colonne[i]).map((j) => j + 1);
    const conto = `f${f} = ${meno(valori[i])}: (${meno(valori[i])} \u2212 ${dentro_una_differenza(Ymin)}) / ${passo} = ${meno(quozienti[i])}`;
    const [it, en] = dove_cade({ f, valore: valori[i], quoziente: quozienti[i], preciso: resto[i + 3], colonna: colonne[i], coperta_da, copre, n,
      vandry: nome === 'vandry' });
    return [`${conto}; ${it}`, `${conto}; ${en}`];
  });
  const coi_numeri = alto_stampato === null ? '' : ` = (${meno(alto_stampato)} \u2212 ${dentro_una_differenza(Ymin)}) / ${LARGHEZZA}`;
  const ampiezza = `(${alto} \u2212 ${basso}) / ${LARGHEZZA}${coi_numeri} = ${passo}`;
  elemento.append(titolo,
    blocco('it', `La larghezza di ogni casella \u00e8 ${larghezza} = ${ampiezza}, e la casella 0 comincia da ${basso} = ${meno(Ymin)}. ` +
      `Un valore v cade nella casella data da (v \u2212 ${basso}) / ${larghezza}, troncato verso lo zero; si disegnano le caselle da 0 a ${ULTIMA}.`,
    voci.map(([it]) => it), (i) => ({ funzione: String(i + 1), cella: colonne[i] === null ? '' : String(colonne[i]), dentro: String(dentro[i]) })),
    blocco('en', `Each cell is ${larghezza} = ${ampiezza} wide, and cell 0 starts at ${basso} = ${meno(Ymin)}. ` +
      `A value v falls in the cell (v \u2212 ${basso}) / ${larghezza}, truncated toward zero; cells 0 to ${ULTIMA} are drawn.`,
    voci.map(([, en]) => en), (i) => ({ function: String(i + 1) })));
}

// The explanation of a table's line, from the calls that printed it (righe: their {file,
// riga, testo, fatto, esatti}) and those before it that print nothing (prima), given
// codice(file, line), the promise of a line of code, and sorgente(file), of a file's text
// (tabella.js works it out): the promise of its elements, a title and a part in each
// language; null where it explains no value.
export async function spiega_tabella({ righe, prima, codice, sorgente }) {
  const file = righe[0]?.file;
  if (file === undefined)
    return null;
  const [testo, codici, codici_prima] = await Promise.all([sorgente(file), Promise.all(righe.map((c) => codice(c.file, c.riga))),
    Promise.all(prima.map((c) => codice(c.file, c.riga)))]);
  if (!testo)
    return null;
  const { stampati, spiegati } = lavori({ righe, codici, prima, codici_prima, testo });
  if (spiegati.length === 0)
    return null;
  const primo = stampati.find(([nome]) => !spiegati.some(([n]) => n === nome));
  const titolo = document.createElement('h3');
  window.in_due_lingue(titolo, primo ? `La riga della tabella con ${primo[0]} = ${meno(primo[1].testo)}` : 'La riga della tabella',
    primo ? `The table's row with ${primo[0]} = ${meno(primo[1].testo)}` : "The table's row");
  return [titolo,
    blocco('it', "Ogni valore \u00e8 ricalcolato come lo calcola il programma: un'operazione tra due float si fa in float, " +
      'una in cui entra un double si fa in double. Nei passi i numeri sono scritti per intero, con tutte le cifre che ridanno ' +
      'il valore esatto; %f li stampa arrotondati a sei decimali.',
    spiegati.map(([, , , [it]]) => it), (i) => ({ variabile: spiegati[i][0] })),
    blocco('en', 'Each value is worked out again as the program works it out: an operation between two floats is done in float, ' +
      'one with a double in it in double. In the steps the numbers are written in full, with all the digits that give back the ' +
      'exact value; %f prints them rounded to six decimals.',
    spiegati.map(([, , , [, en]]) => en), (i) => ({ variable: spiegati[i][0] }))];
}
