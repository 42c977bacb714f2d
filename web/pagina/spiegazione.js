// Why each digit of a chart row stands where it stands, told from what the program drew the
// row with (origini.js keeps it for each row on the terminal): x, the three values, the lower
// end and the cell's width as the program prints them, then each value's quotient and column
// as the program worked them out. Nothing here is worked out again but which cells hold
// which digits, read off those columns.

// The cells of a row, and the names that each program gives the row's lower end and its
// cells' width, as the page's head has them from the chart module and the programs.
const LARGHEZZA = Number(document.querySelector('meta[name="larghezza"]').content);
const ULTIMA = LARGHEZZA - 1;
const nomi = (programma) => document.querySelector(`meta[name="riga-${programma}"]`).content.split(' ');

// In Italian with English beside it, as the page writes every text of its own (avvisi.js).
const frase = (elemento, italiano, inglese) => window.in_due_lingue(elemento, italiano, inglese);

// What the quotient and the column of function f say of its digit, in both languages.
function dove_cade(f, quoziente, colonna, coperta_da, copre) {
  if (colonna === null) {
    if (quoziente.includes('nan'))
      return [`il quoziente non \u00e8 un numero (NaN): non c'\u00e8 alcuna casella, e la cifra ${f} non compare.`,
        `the quotient is not a number (NaN): there is no cell, and the digit ${f} does not show.`];
    return [`il quoziente \u00e8 infinito, o troppo grande per un intero: non c'\u00e8 alcuna casella, e la cifra ${f} non compare.`,
      `the quotient is infinite, or too large for an integer: there is no cell, and the digit ${f} does not show.`];
  }
  const casella = `troncato verso lo zero, d\u00e0 la casella ${colonna}`;
  const cell = `truncated toward zero, it gives cell ${colonna}`;
  if (colonna < 0)
    return [`${casella}: cade prima della prima casella (la 0), a sinistra, e la cifra ${f} non compare.`,
      `${cell}: it falls before the first cell (0), on the left, and the digit ${f} does not show.`];
  if (colonna >= LARGHEZZA)
    return [`${casella}: cade oltre l'ultima casella (la ${ULTIMA}), a destra, e la cifra ${f} non compare.`,
      `${cell}: it falls past the last cell (${ULTIMA}), on the right, and the digit ${f} does not show.`];
  if (coperta_da)
    return [`${casella}, ma la copre la cifra ${coperta_da}, che cade nella stessa casella e viene scritta dopo.`,
      `${cell}, but the digit ${coperta_da}, in the same cell and written later, covers it.`];
  const sopra = copre.length > 0 ? ` e copre la cifra ${copre.join(' e la ')}` : '';
  const over = copre.length > 0 ? ` and covers the digit ${copre.join(' and the ')}` : '';
  return [`${casella}: l\u00ec compare la cifra ${f}${sopra}.`, `${cell}: the digit ${f} shows there${over}.`];
}

// Fills elemento with the explanation of a row of the program nome, from testo, the row's
// report; hides it where there is none.
export function spiega(elemento, nome, testo) {
  elemento.replaceChildren();
  elemento.hidden = testo === null;
  if (testo === null)
    return;
  const [x, y1, y2, y3, Ymin, passo, ...resto] = testo.split('\t');
  const quozienti = resto.slice(0, 3);
  const colonne = resto.slice(3, 6).map((c) => (c === '' ? null : Number(c)));
  const [basso, larghezza] = nomi(nome);
  const titolo = document.createElement('h3');
  frase(titolo, `La riga X= ${x}`, `The row X= ${x}`);
  const valori = document.createElement('p');
  frase(valori, `f1 = ${y1}, f2 = ${y2}, f3 = ${y3}; ${basso} = ${Ymin}, e la larghezza di ogni casella \u00e8 ${larghezza} = ${passo}.` +
    ` Un valore cade nella casella data da (valore \u2212 ${basso}) / ${larghezza}, troncato verso lo zero;` +
    ` le caselle vanno da 0 a ${ULTIMA}.`,
  `f1 = ${y1}, f2 = ${y2}, f3 = ${y3}; ${basso} = ${Ymin}, and each cell is ${larghezza} = ${passo} wide.` +
    ` A value falls in the cell that (value \u2212 ${basso}) / ${larghezza} gives, truncated toward zero;` +
    ` the cells run from 0 to ${ULTIMA}.`);
  const elenco = document.createElement('ul');
  const dentro = colonne.map((c) => c !== null && c >= 0 && c < LARGHEZZA);
  for (let i = 0; i < 3; i++) {
    const f = i + 1;
    // A later function's digit covers an earlier one's in the same cell.
    const dopo = [1, 2].map((d) => i + d).filter((j) => j < 3 && dentro[j] && colonne[j] === colonne[i]);
    const coperta_da = dentro[i] && dopo.length > 0 ? dopo[dopo.length - 1] + 1 : null;
    const copre = [0, 1].filter((j) => j < i && dentro[j] && colonne[j] === colonne[i]).map((j) => j + 1);
    const voce = document.createElement('li');
    voce.dataset.funzione = String(f);
    voce.dataset.cella = colonne[i] === null ? '' : String(colonne[i]);
    voce.dataset.dentro = String(dentro[i]);
    const [it, en] = dove_cade(f, quozienti[i], colonne[i], coperta_da, copre);
    frase(voce, `f${f}: (f${f} \u2212 ${basso}) / ${larghezza} = ${quozienti[i]}; ${it}`,
      `f${f}: (f${f} \u2212 ${basso}) / ${larghezza} = ${quozienti[i]}; ${en}`);
    elenco.append(voce);
  }
  elemento.append(titolo, valori, elenco);
}
