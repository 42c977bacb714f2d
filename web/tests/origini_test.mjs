// The count of the calls behind each line of the terminal, under node with no browser: the
// bytes of standard output with the calls that start printing in them, as the worker hands
// them on, and the lines that they make.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Origini } from '../pagina/origini.js';

const byte = (testo) => new TextEncoder().encode(testo);
// The calls of lines 0 to n - 1, as "line" numbers alone.
const righe = (origini, n) => Array.from({ length: n }, (_, i) => origini.di(i).map(([, riga]) => riga));

test('each line takes the calls whose bytes it shows', () => {
  const casi = [
    // One call a line, each starting right at its line's start: none is left to the call before.
    ['ab\ncd\n', [[0, 'p.cpp', 1], [3, 'p.cpp', 2]], [[1], [2]]],
    // A call that starts inside a line joins the one that was printing there.
    ['ab\n', [[0, 'p.cpp', 1], [1, 'p.cpp', 2]], [[1, 2]]],
    // Most texts start with their line break: the break ends the line before, and belongs to
    // the call that printed it, which goes on into the next line.
    ['x\n\nX= 0', [[0, 'p.cpp', 1], [1, 'c.cpp', 9]], [[1], [9], [9]]],
    // A blank line has no bytes of its own: it takes the call that printed its line break.
    ['x\n\n\ny\n', [[0, 'p.cpp', 1], [3, 'p.cpp', 2]], [[1], [1], [2], [2]]],
  ];
  for (const [testo, chiamate, attese] of casi) {
    const origini = new Origini(100);
    origini.uscita(byte(testo), chiamate);
    assert.deepEqual(righe(origini, attese.length), attese, JSON.stringify(testo));
  }
});

test('a call goes on across pieces of output', () => {
  const origini = new Origini(100);
  origini.uscita(byte('ab'), [[0, 'p.cpp', 1]]);
  origini.uscita(byte('c\nd\n'), []);
  assert.deepEqual(righe(origini, 2), [[1], [1]]);
});

test('what is echoed has no call, and lines are counted through it', () => {
  const origini = new Origini(100);
  origini.uscita(byte('\n domanda\t'), [[0, 'p.cpp', 26]]);
  origini.altro('0 0.1\r\n');
  origini.uscita(byte('\n intervallo\n'), [[0, 'p.cpp', 28]]);
  assert.deepEqual(righe(origini, 4), [[26], [26], [28], [28]]);
  assert.equal(origini.numero, 4);
});

test('only the last lines are kept', () => {
  const origini = new Origini(3);
  origini.uscita(byte('a\nb\nc\nd\ne\n'), [[0, 'p.cpp', 1], [2, 'p.cpp', 2], [4, 'p.cpp', 3], [6, 'p.cpp', 4], [8, 'p.cpp', 5]]);
  assert.deepEqual(righe(origini, 5), [[], [], [3], [4], [5]]);
});

test('a chart row keeps what it was drawn from, on the line that shows it', () => {
  const origini = new Origini(100);
  // The range line, then a row: its line break makes a blank line, which takes its call but
  // shows none of its bytes, and the row's line after it.
  origini.uscita(byte('\nIl min\n\nX= 0.000000\t2..'), [[0, 'o.cpp', 43], [8, 'o.cpp', 50, 'riga 0']]);
  origini.uscita(byte('\nX= 0.100000\t2..'), [[0, 'o.cpp', 50, 'riga 1']]);
  origini.altro('\n');
  assert.deepEqual([1, 2, 3, 4].map((n) => origini.spiegazione_di(n)), [null, null, 'riga 0', 'riga 1']);
  assert.deepEqual(righe(origini, 5).slice(2), [[50], [50], [50]]);
});

test('a line counted from the run\'s first and the buffer\'s row it starts on, both ways', () => {
  const origini = new Origini(100);
  origini.uscita(byte('a\nb\nc\nd'), [[0, 'p.cpp', 1]]);
  // A buffer as the terminal holds lines 1 to 3: line 0 scrolled away, line 2 wrapped over
  // rows 1 and 2, and the cursor on line 3, in row 3.
  const buffer = { baseY: 0, cursorY: 3, getLine: (i) => ({ isWrapped: i === 2 }) };
  assert.deepEqual([0, 1, 2, 3].map((n) => origini.fila_di(buffer, n)), [-1, 0, 1, 3]);
  for (const fila of [0, 1, 3])
    assert.equal(origini.fila_di(buffer, origini.riga_del_buffer(buffer, fila)), fila);
  // The wrapped row is its line's too, but not where it starts.
  assert.equal(origini.riga_del_buffer(buffer, 2), 2);
});

test('a call that prints nothing has no line', () => {
  const origini = new Origini(100);
  origini.uscita(byte('ab\ncd\n'), [[0, 'p.cpp', 1], [3, 'p.cpp', 7, undefined, '1.000000'], [3, 'p.cpp', 2]]);
  assert.deepEqual(righe(origini, 2), [[1], [2]]);
});
