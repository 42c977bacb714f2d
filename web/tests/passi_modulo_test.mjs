// The calls kept to step through a run, under node with no browser: the bytes of standard
// output with the calls that start printing in them, as the worker hands them on, and the
// text that the program did not print.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Passi } from '../pagina/passi.js';

const byte = (testo) => new TextEncoder().encode(testo);

test('a long run keeps its newest calls, numbered on from those let go', () => {
  const limite = 3;
  const passi = new Passi(limite);
  // One call a piece of output, each on line n of p.cpp, printing "n;".
  for (let n = 1; n <= 20; n++)
    passi.uscita(byte(`${n};`), [[0, 'p.cpp', n]]);
  assert.ok(passi.chiamate.length >= limite && passi.chiamate.length < 2 * limite, String(passi.chiamate.length));
  assert.equal(passi.tolte + passi.chiamate.length, 20);
  // The k-th call kept is the run's call tolte + k + 1, and printed what that call printed.
  passi.chiamate.forEach((c, k) => {
    assert.equal(c.riga, passi.tolte + k + 1);
    assert.equal(c.testo, `${passi.tolte + k + 1};`);
  });
});

test('what came between two calls goes with the next, and keeps its end past 64 Ki characters', () => {
  const passi = new Passi(10);
  passi.uscita(byte('domanda'), [[0, 'p.cpp', 1]]);
  passi.altro('x'.repeat(70000));
  passi.altro(byte('FINE\n'));
  passi.uscita(byte('risposta'), [[0, 'p.cpp', 2]]);
  const [prima, dopo] = passi.chiamate;
  assert.equal(prima.prima, '');
  assert.equal(dopo.prima.length, 1 << 16);
  assert.ok(dopo.prima.endsWith('xFINE\n'), JSON.stringify(dopo.prima.slice(-10)));
  assert.equal(dopo.testo, 'risposta');
});

test('each call knows where its output stands on the terminal, past tabs, the echo and errors', () => {
  const passi = new Passi(10);
  // A prompt ending in a tab; the reply typed, mistyped and mended, then given; the next call
  // at the start of its own piece of output; a message on standard error; a long line.
  passi.uscita(byte('\n'), [[0, 'p.cpp', 1]]);
  passi.uscita(byte(' domanda\t'), []);
  for (const eco of ['1', '2', '\b \b', ' 3', '\r\n'])
    passi.eco(eco);
  passi.altro('1 3\n');
  passi.uscita(byte('x\ty\n'), [[0, 'p.cpp', 2]]);
  passi.altro(byte('errore\n'));
  passi.uscita(byte('z'.repeat(130)), [[0, 'p.cpp', 3]]);
  assert.deepEqual(passi.chiamate.map(({ da, a }) => [da, a]), [
    [[1, 0], [1, 16]], // past its line break; " domanda" is 8 columns, and its tab takes it to 16
    [[2, 0], [3, 0]], // after the reply's line; "x" then a tab to 8, "y", and the line's end
    [[4, 0], [4, 130]], // after the error's line, as long as it is: the terminal wraps it
  ]);
});

test('a call that prints nothing is a step of its own, with what it did, and prints nothing', () => {
  const passi = new Passi(10);
  // A prompt, the read after it, which prints nothing, then the next call; the bytes of a
  // piece that starts with no call go on with the last call that prints.
  passi.uscita(byte('domanda '), [[0, 'p.cpp', 1], [8, 'p.cpp', 2, undefined, '0.000000\t0.100000']]);
  passi.uscita(byte('seguito\nX'), [[8, 'p.cpp', 3]]);
  assert.deepEqual(passi.chiamate.map(({ riga, fatto, testo }) => [riga, fatto, testo]),
    [[1, null, 'domanda seguito\n'], [2, '0.000000\t0.100000', ''], [3, null, 'X']]);
});
