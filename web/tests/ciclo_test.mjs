// A loop's counter at each call, under node with no browser: the page's build of each program
// run in this process, its calls kept as the page keeps them, and the counter read at every
// call kept (ciclo.js) against the counter worked out here from the input, and the abscissa
// that the native output printed for it; and small files of code whose loops are not read.
//   node web/tests/ciclo_test.mjs SITO NATIVI
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';
import { contatore } from '../pagina/ciclo.js';
import { Passi } from '../pagina/passi.js';
import { codice_di, esegui, testo_di } from './in_processo.mjs';

const [sito, nativi] = process.argv.slice(2).map((p) => path.resolve(p));
const MENO = '\u2212';
const INT_MIN = -(2 ** 31);
const nativo = (programma, ingresso) => spawnSync(path.join(nativi, programma), { input: ingresso, maxBuffer: Infinity }).stdout.toString();

// The counter that the page gives each call kept of a run: its text, or null.
async function contatori(programma, passi) {
  const testo = testo_di(sito, programma + '.cpp');
  const codice = (file, n) => Promise.resolve(codice_di(sito, file, n));
  return Promise.all(passi.chiamate.map(async (c) => (await contatore(c, passi, testo, codice))?.join(' = ') ?? null));
}

// The line of the source that holds a text.
const riga_con = (programma, testo) => testo_di(sito, programma + '.cpp').split('\n').findIndex((r) => r.includes(testo)) + 1;

// The counter that each call of a run has, worked out here: each turn of a loop starts at a
// call of the line that starts a row (primi) and holds the calls up to the next row or the
// call of a line past the loop (fuori); the first turn of each loop is I = partenza. All
// calls are counted, those let go too: the k-th of the run is the k-th of dati.
function attesi(dati, { primi, fuori, partenza }) {
  let giro = null;
  let riga_prima = null;
  return dati.map((riga) => {
    if (fuori.includes(riga)) {
      giro = null;
    } else if (primi.includes(riga)) {
      giro = riga === riga_prima && giro !== null ? giro + 1 : partenza;
      riga_prima = riga;
    }
    return giro === null ? null : `I = ${String(giro).replace('-', MENO)}`;
  });
}

// ostrel's first sample number from X1, as the program is described: X1 as a float, times 10
// in double, truncated toward zero; the smallest index where that does not fit.
function primo_campione(X1) {
  const t = Math.trunc(Math.fround(X1) * 10);
  return t >= INT_MIN && t < 2 ** 31 ? t : INT_MIN;
}

for (const [ingresso, limite] of [['0 0.1', Infinity], ['-1 1', Infinity], ['0.35 0.05', Infinity], ['1e30 1e30', Infinity],
  ['-3e9 -214748300', Infinity], ['0 1000', 400]]) {
  test(`ostrel ${ingresso}: I at every call kept, from the first sample on in each pass`, async () => {
    const { passi, uscita } = await esegui(sito, 'ostrel', ingresso + '\n', limite);
    assert.equal(uscita, nativo('ostrel', ingresso + '\n'));
    // Each call's line, those let go too, in order: the table's rows and the chart's.
    const [tabella, grafico, minmax, chiudi] = ['stampa("%f\\t", x)', 'disegna_riga(', 'stampa("\\nIl min', 'chiudi_grafico(']
      .map((t) => riga_con('ostrel', t));
    const righe_della_corsa = [];
    const n_tabella = uscita.split('\n').filter((r) => r.includes(' le tre funzioni = ')).length;
    const dopo_leggi = [riga_con('ostrel', 'stampa("\\n dammi'), riga_con('ostrel', 'leggi('), riga_con('ostrel', 'stampa("\\n intervallo')];
    const del_giro = ['allarga(y1', 'allarga(y2', 'allarga(y3', 'stampa(" le tre'].map((t) => riga_con('ostrel', t));
    righe_della_corsa.push(...dopo_leggi);
    for (let k = 0; k < n_tabella; k++)
      righe_della_corsa.push(tabella, ...del_giro);
    righe_della_corsa.push(minmax, ...Array(n_tabella).fill(grafico), chiudi);
    assert.equal(righe_della_corsa.length, passi.tolte + passi.chiamate.length);
    const I1 = primo_campione(Number(ingresso.split(' ')[0]));
    const tutti = attesi(righe_della_corsa, { primi: [tabella, grafico], fuori: [minmax, chiudi], partenza: I1 });
    assert.deepEqual(await contatori('ostrel', passi), tutti.slice(passi.tolte));
    // The abscissa that each table row printed is I / 10 as a float.
    const ascisse = uscita.split('\n').filter((r) => r.includes(' le tre funzioni = ')).map((r) => r.split('\t')[0]);
    assert.deepEqual(ascisse, ascisse.map((_, k) => Math.fround((I1 + k) / 10).toFixed(6)));
    if (limite !== Infinity)
      assert.ok(passi.tolte > 0, 'no call let go');
  });
}

for (const ingresso of ['0 0 4 3 8 0', '0 0 0 0 1 1']) {
  test(`vandry ${ingresso}: I at every call, 0 to 99 in the table and 0 to 100 in the chart`, async () => {
    const { passi, uscita } = await esegui(sito, 'vandry', ingresso + '\n');
    assert.equal(uscita, nativo('vandry', ingresso + '\n'));
    const [tabella, grafico, chiudi] = ['stampa("\\n %f  %f %f  %f ", x', 'disegna_riga(', 'chiudi_grafico('].map((t) => riga_con('vandry', t));
    const righe = passi.chiamate.map((c) => c.riga);
    const dati = await contatori('vandry', passi);
    assert.deepEqual(dati, attesi(righe, { primi: [tabella, grafico], fuori: [chiudi], partenza: 0 }));
    const coincidenti = ingresso === '0 0 0 0 1 1';
    assert.deepEqual([dati.filter((d) => d !== null).length, dati.at(-1)], coincidenti ? [0, null] : [201, null]);
    assert.deepEqual(dati.filter((d, k) => d !== null && righe[k] === grafico).at(-1), coincidenti ? undefined : 'I = 100');
  });
}

// A small file whose call on line CALL (stampa, in the loop) is made volta times before: the
// loop read, or not, as its code makes it. Each case changes the base's loop in one way.
const BASE = [
  'int g(int n) { return n; }',
  'void h(int &n) { n = 0; }',
  'int main() {',
  '    float X = 0, Y = 0;',
  '    leggi(X, Y);',
  '    const int N0 = static_cast<int>(X) + 1;',
  '    for (int I = N0; I < 7; ++I) {',
  '        stampa("%f\\n", x);',
  '    }',
  '}',
].join('\n');
const CALL = 8;

async function nel_file(testo, volta) {
  const passi = new Passi(Infinity);
  const byte = (t) => new TextEncoder().encode(t);
  const righe = testo.split('\n');
  const [leggi, di_nuovo] = righe.flatMap((r, n) => (r.includes('leggi(') ? [n + 1] : []));
  const chiamata = righe.findIndex((r) => r.includes('stampa(')) + 1;
  // leggi read X = 3 and Y = 4; then the loop's calls, and a read in the loop reads 9 and 9.
  passi.uscita(byte(''), [[0, 'p.cpp', leggi, undefined, '3.000000\t4.000000', 'f3\tf4']]);
  for (let k = 0; k <= volta; k++) {
    passi.uscita(byte('0.000000\n'), [[0, 'p.cpp', chiamata, undefined, undefined, 'f0']]);
    if (di_nuovo !== undefined && k < volta)
      passi.uscita(byte(''), [[0, 'p.cpp', di_nuovo, undefined, '9.000000\t9.000000', 'f9\tf9']]);
  }
  const codice = (file, n) => Promise.resolve(testo.split('\n')[n - 1].trim());
  return (await contatore(passi.chiamate.at(-1), passi, testo, codice))?.join(' = ') ?? null;
}

test('a loop read: its start from a const worked out from what leggi read, one more a turn, within its condition', async () => {
  assert.equal(BASE.split('\n')[CALL - 1].trim(), 'stampa("%f\\n", x);');
  assert.deepEqual(await Promise.all([0, 1, 2].map((v) => nel_file(BASE, v))), ['I = 4', 'I = 5', 'I = 6']);
  // Past the condition, the count is not the program's.
  assert.equal(await nel_file(BASE, 3), null);
  // The counter handed by value to a function of the file is still read.
  assert.equal(await nel_file(BASE.replace('        stampa', '        g(I);\n        stampa'), 1), 'I = 5');
  // A read in the loop leaves the start as the read before the loop made it.
  assert.equal(await nel_file(BASE.replace('        stampa("%f\\n", x);', '        stampa("%f\\n", x);\n        leggi(X, Y);'), 1), 'I = 5');
  // A start below zero is read too, with a true minus sign.
  assert.equal(await nel_file(BASE.replace('+ 1;', '- 9;'), 0), `I = ${MENO}6`);
});

for (const [caso, prima, dopo] of [
  ['in a loop of its own', '    for (int I', '    for (int J = 0; J < 2; ++J)\n    for (int I'],
  ['in a block of main', '    for (int I', '    if (X > 0)\n    for (int I'],
  ['a turn that can go another way', '        stampa', '        if (I == 5) continue;\n        stampa'],
  ['the counter changed in the body', '        stampa', '        I += 1;\n        stampa'],
  ['the counter handed to a reference', '        stampa', '        h(I);\n        stampa'],
  ['the counter handed to a function not in the file', '        stampa', '        std::swap(I, I);\n        stampa'],
  ['two statements on the call\'s line', 'stampa("%f\\n", x);', 'stampa("%f\\n", x); stampa("%f\\n", x);'],
  ['a step of two', '++I', 'I += 2'],
  ['an unsigned counter', 'int I = N0', 'unsigned I = N0'],
  ['a loop outside main', 'int main() {', 'void altra() {\n    for (int I = 0; I < 7; ++I) {\n        stampa("%f\\n", x);\n    }\n}\nint main() {'],
  ['a start from a variable changed after the read', '    const int N0', '    X = X * 2;\n    const int N0'],
  ['a start from a variable that is not const', 'const int N0', 'int N0'],
]) {
  test(`no counter: ${caso}`, async () => {
    const testo = BASE.replace(prima, dopo);
    assert.notEqual(testo, BASE);
    assert.equal(await nel_file(testo, 1), null);
  });
}
