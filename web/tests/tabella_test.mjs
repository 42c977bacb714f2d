// A table's line explained, under node with no browser: the page's build of each program run
// in this process as the page's worker runs it, its calls kept as the page keeps them
// (passi.js), and each line of its table worked out again (tabella.js) from the program's
// code as the site serves it. Every value of every line must be explained, ending at the
// digits that the line shows, so that a slip in the float and double arithmetic, which would
// come out another value and so go unexplained, fails here.
//   node web/tests/tabella_test.mjs SITO
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { lavori } from '../pagina/tabella.js';
import { codice_di, esegui as esegui_qui, testo_di as testo_del_sito } from './in_processo.mjs';

const sito = path.resolve(process.argv[2]);
const MENO = '\u2212';

const esegui = (programma, ingresso) => esegui_qui(sito, programma, ingresso);
const testo_di = (file) => testo_del_sito(sito, file);
const codice = (file, n) => codice_di(sito, file, n);

// The work of the line counted n, as the page asks for it.
function lavoro(passi, n) {
  const { righe, prima } = passi.della_riga(n);
  return lavori({ righe, codici: righe.map((c) => codice(c.file, c.riga)), prima, codici_prima: prima.map((c) => codice(c.file, c.riga)),
    testo: testo_di(righe[0].file) });
}

// The table's lines of a run's output, each with its number and the values it shows: ostrel's
// "x\t le tre funzioni =  y1\ty2\ty3", vandry's " x  y1 y2  y3 ".
function righe_della_tabella(uscita) {
  return uscita.split('\n').flatMap((riga, n) => {
    const m = riga.match(/^(\S+)\t le tre funzioni = {2}(\S+)\t(\S+)\t(\S+)$/) ?? riga.match(/^ (\S+) {2}(\S+) (\S+) {2}(\S+) $/);
    return m ? [{ n, valori: m.slice(2).map((v) => v.replace(/^-/, MENO)) }] : [];
  });
}

for (const [programma, ingresso] of [
  ['ostrel', '0 0.1\n'],
  ['ostrel', '-3.7 2.35\n'],
  // Large values, and an abscissa far from a tenth's double.
  ['ostrel', '1e6 1000000.3\n'],
  ['vandry', '0 0 4 3 8 0\n'],
  ['vandry', '-1.3 7.77 2.9 -0.001 5.123457 3.3\n'],
  // A vertical side: infinite values, and NaN where the table meets its abscissa.
  ['vandry', '1 0 1 2 3 0\n'],
  ['vandry', '0 0 0 1e-30 1e30 0\n'],
]) test(`${programma} ${ingresso.trim()}: every value of every table line explained, ending at the digits shown`, async () => {
  const { passi, uscita } = await esegui(programma, ingresso);
  const tabella = righe_della_tabella(uscita);
  assert.ok(tabella.length > 0, uscita);
  for (const { n, valori } of tabella) {
    const { spiegati } = lavoro(passi, n);
    assert.deepEqual(spiegati.map(([nome]) => nome), ['y1', 'y2', 'y3'], `line ${n}: ${uscita.split('\n')[n]}`);
    spiegati.forEach(([nome, , , [it, en]], i) => {
      assert.ok(it.startsWith(`${nome} = f${i + 1}(`) && it.includes(` = ${valori[i]}. Passo per passo: `) &&
        it.endsWith(`, che %f stampa ${valori[i]}.`), it);
      assert.ok(en.includes(` = ${valori[i]}. Step by step: `) && en.endsWith(`, which %f prints as ${valori[i]}.`), en);
      assert.ok(!/[0-9]e[-+]?[0-9]/.test(it), `an exponent's form: ${it}`);
    });
  }
});

test('ostrel 0 0.1, the line x = 0.1: the code with its numbers, and the steps in double and float, worked by hand', async () => {
  const { passi, uscita } = await esegui('ostrel', '0 0.1\n');
  const { n } = righe_della_tabella(uscita)[1];
  const [[, , , [y1]], [, , , [y2]], [, , , [y3]]] = lavoro(passi, n).spiegati;
  // 0.1 as a float is 0.100000001490116119384765625; the product and the sum are exact in
  // double, and the float nearest the sum is 1.7999999523162842 (1.80000007152557373 is farther).
  assert.equal(y1, `y1 = f1(0.100000) = 0.100000 \u00d7 (${MENO}22) + 4 = 1.800000. Passo per passo: in f1, x = 0.10000000149011612 (float); ` +
    `in double, 0.10000000149011612 \u00d7 (${MENO}22) = ${MENO}2.2000000327825546; in double, ${MENO}2.2000000327825546 + 4 = 1.7999999672174454; ` +
    'arrotondato a float, 1.7999999523162842, che %f stampa 1.800000.');
  // f2 gives a double, rounded to a float only where main stores it.
  assert.ok(y2.includes(`in double, ${MENO}5 ${MENO} 0.10000000149011612 = ${MENO}5.100000001490116; arrotondato a float, ${MENO}5.099999904632568, `), y2);
  assert.ok(y3.startsWith('y3 = f3(0.100000) = 0.100000 \u00d7 12.5 + 22 = 23.250000.'), y3);
});

test('vandry, a vertical side: the division by zero named, its infinity carried to the value', async () => {
  const { passi, uscita } = await esegui('vandry', '1 0 1 2 3 0\n');
  // The second line, x = 1.02: side 1 joins (1, 0) and (1, 2), so its slope is 2 / 0.
  const { n } = righe_della_tabella(uscita)[1];
  const [[, , , [y1, y1_en]]] = lavoro(passi, n).spiegati;
  assert.ok(y1.startsWith('y1 = f1(1.020000) = retta(1.000000, 0.000000, 1.000000, 2.000000, 1.020000) = inf.'), y1);
  assert.ok(y1.includes('in double, 2 / 0 = inf, una divisione per zero') && y1_en.includes('in double, 2 / 0 = inf, a division by zero'), y1);
  assert.ok(y1.includes('pendenza = (2.000000 \u2212 0.000000) / (1.000000 \u2212 1.000000)'), y1);
});

test('a line that prints no value of a function is not a table line', async () => {
  const { passi, uscita } = await esegui('ostrel', '0 0.1\n');
  const righe = uscita.split('\n');
  for (const inizio of ['Il min e il max', ' intervallo considerato'])
    assert.deepEqual(lavoro(passi, righe.findIndex((r) => r.startsWith(inizio))).spiegati, [], inizio);
});

// Arithmetic between floats, and between a float and an int, is done in float: a function of
// a small file, the values as the program would tell them, worked out by hand in float. Done
// in double instead, x / 3 would come out 0.033333333830038704, not the float quotient.
test('a float and an int: the operation in float, each step rounded to a float', () => {
  const testo = [
    'float g(float x) { return x * 3 + 1; }',
    'double h(float x) { return x / 3; }',
    'int main() {',
    '    const float x = 0.1f;',
    '    const float y1 = g(x);',
    '    const double y2 = h(x);',
    '    stampa("%f %f %f\\n", x, y1, y2);',
    '}',
  ].join('\n');
  const righe = [{ file: 'p.cpp', riga: 7, testo: '0.100000 1.300000 0.033333\n', fatto: null, esatti: 'f0.100000001\tf1.29999995\td0.033333335071802139' }];
  const { spiegati } = lavori({ righe, codici: [testo.split('\n')[6].trim()], prima: [], codici_prima: [], testo });
  const [[, , , [y1]], [, , , [y2]]] = spiegati;
  assert.equal(y1, 'y1 = g(0.100000) = 0.100000 \u00d7 3 + 1 = 1.300000. Passo per passo: in g, x = 0.10000000149011612 (float); ' +
    'in float, 0.10000000149011612 \u00d7 3 = 0.30000001192092896; in float, 0.30000001192092896 + 1 = 1.2999999523162842, che %f stampa 1.300000.');
  assert.ok(y2.includes('in float, 0.10000000149011612 / 3 = 0.03333333507180214, che %f stampa 0.033333.'), y2);
});

// What the code does that is not read here, or a value that the work does not come out at,
// is not explained: no explanation rather than a wrong one.
test('code not read, or another value printed: not explained', () => {
  const corpo = (f) => [`double f(float x) { ${f} }`, 'int main() {', '    const double y = f(x);', '    stampa("%f %f\\n", x, y);', '}'].join('\n');
  const spiegati = (testo, y) => lavori({
    righe: [{ file: 'p.cpp', riga: 4, testo: `2.000000 ${y.toFixed(6)}\n`, fatto: null, esatti: `f2\td${y}` }],
    codici: ['stampa("%f %f\\n", x, y);'], prima: [], codici_prima: [], testo,
  }).spiegati.map(([nome]) => nome);
  assert.deepEqual(spiegati(corpo('return x * 2;'), 4), ['y']);
  assert.deepEqual(spiegati(corpo('return x * 2;'), 5), []);
  assert.deepEqual(spiegati(corpo('return x > 1 ? x : 0;'), 2), []);
  assert.deepEqual(spiegati(corpo('if (x > 1) return 0; return x;'), 2), []);
  assert.deepEqual(spiegati(corpo('return sqrt(x);'), Math.SQRT2), []);
});
