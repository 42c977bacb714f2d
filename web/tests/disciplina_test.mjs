// The line discipline under node, with no browser: what the keys echo, and what reaches the
// program, when.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Disciplina } from '../pagina/disciplina.js';

// A discipline whose actions are written down in order, as [action, text].
function registrata() {
  const fatti = [];
  const d = new Disciplina({
    eco: (t) => fatti.push(['eco', t]),
    invia: (t) => fatti.push(['invia', t]),
    fine: () => fatti.push(['fine']),
    interrompi: () => fatti.push(['interrompi']),
  });
  return { d, fatti, inviato: () => fatti.filter(([a]) => a === 'invia').map(([, t]) => t) };
}
const eco = (fatti) => fatti.filter(([a]) => a === 'eco').map(([, t]) => t).join('');

test('a line reaches the program at Enter, whole, after its echo', () => {
  const casi = [
    ['0 0.1\r', ['0 0.1\n'], '0 0.1\r\n'],
    ['0\t0.1\r', ['0 0.1\n'], '0 0.1\r\n'],
    // Backspace takes the last character, and on an empty line does nothing.
    ['\x7f0 01\x7f.1\r', ['0 0.1\n'], '0 01\b \b.1\r\n'],
    ['0 0\b\b\b1\r', ['1\n'], '0 0\b \b\b \b\b \b1\r\n'],
    // Ctrl+U: the line being typed goes.
    ['abc\x159\r', ['9\n'], 'abc\b \b\b \b\b \b9\r\n'],
    // Two lines in one paste.
    ['1 1\r2 2\r', ['1 1\n', '2 2\n'], '1 1\r\n2 2\r\n'],
  ];
  for (const [tasti, inviato, visto] of casi) {
    const r = registrata();
    r.d.battute(tasti);
    assert.deepEqual(r.inviato(), inviato, JSON.stringify(tasti));
    assert.equal(eco(r.fatti), visto, JSON.stringify(tasti));
  }
});

test('nothing reaches the program before Enter or Ctrl+D', () => {
  const r = registrata();
  r.d.battute('0 0.1');
  assert.deepEqual(r.inviato(), []);
});

test('Ctrl+D gives what is typed as it stands, and on an empty line ends the input', () => {
  const r = registrata();
  r.d.battute('5\x04');
  r.d.battute('\x04');
  assert.deepEqual(r.fatti, [['eco', '5'], ['invia', '5'], ['fine']]);
});

test('Ctrl+C interrupts, and nothing is taken after it', () => {
  const r = registrata();
  r.d.battute('1\x030 0.1\r');
  assert.deepEqual(r.fatti, [['eco', '1'], ['eco', '^C\r\n'], ['interrompi']]);
  r.d.battute('2\r');
  r.d.linea('3');
  assert.equal(r.fatti.length, 3);
});

test('keys that send escape sequences and control characters type nothing', () => {
  const casi = [
    ['\x1b[D', ''], ['\x1b[A', ''], ['\x1bOP', ''], ['\x1b[3~', ''],
    ['\u009b31m', '31m'], ['\u009d8;;x\u009c', '8;;x'], ['\x00\x07\x1f', ''], ['\u0085', ''],
  ];
  for (const [tasti, visto] of casi) {
    const r = registrata();
    r.d.battute(tasti);
    r.d.battute('\r');
    assert.deepEqual(r.inviato(), [visto + '\n'], JSON.stringify(tasti));
  }
});

test('a line typed whole follows what is typed already', () => {
  const r = registrata();
  r.d.battute('1');
  r.d.linea(' 2');
  assert.deepEqual(r.inviato(), ['1 2\n']);
  assert.equal(eco(r.fatti), '1 2\r\n');
});
