// The page's build run as a console program (esegui.mjs) against the native build: the same
// bytes on standard output and the same exit status, case by case.
// Each case is a test of node's runner, named and selectable (--test-name-pattern).
//   node web/tests/come_nativo_test.mjs SITO NATIVI     (SITO: build-web/sito, NATIVI: the native build's bin/)
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const [sito, nativi] = process.argv.slice(2);
const qui = path.dirname(fileURLToPath(import.meta.url));
const esegui = path.join(qui, '..', 'esegui.mjs');

// ingresso: standard input, in parts given one after the other, a little apart, as typed.
// nativo: where the two C libraries read a text differently, the input that gives the native
// program the numbers that WebAssembly's (musl) reads: a case or more of each kind that
// web/README.md lists.
const CASI = [
  // A typical run of each.
  { nome: 'ostrel, a typical run', programma: 'ostrel', ingresso: ['0 0.1\n'] },
  { nome: 'vandry, a typical run', programma: 'vandry', ingresso: ['0 0 4 3 8 0\n'] },
  // Input given a line at a time, each after the program has waited for it.
  { nome: 'ostrel, the ends on two lines', programma: 'ostrel', ingresso: ['-0.35\n', '0\n'] },
  { nome: 'vandry, a point a line', programma: 'vandry', ingresso: ['0 1000\n', '3 1001\n', '6 1000\n'] },
  { nome: 'vandry, a number split between two parts', programma: 'vandry', ingresso: ['0 0 2', '0 0\n8 0\n'] },
  // The stop on coincident points: all the output before it, then status 255.
  { nome: 'vandry, coincident points', programma: 'vandry', ingresso: ['1 1\n', '2 2\n', '1 1\n'] },
  // The input ends at a prompt: what was not read stays 0.
  { nome: 'ostrel, no input at all', programma: 'ostrel', ingresso: [] },
  { nome: 'vandry, input ends at the second prompt', programma: 'vandry', ingresso: ['0 5\n'] },
  // The input ends after one end of two: the read that finds the end reads no byte.
  { nome: 'ostrel, input ends after one end', programma: 'ostrel', ingresso: ['5\n'] },
  // One part longer than the program's read buffer: what the read had no room for is kept
  // for the next read.
  { nome: 'ostrel, one part longer than a read', programma: 'ostrel', ingresso: [' '.repeat(1100) + '0 0.1\n'] },
  // Output far larger than the console's buffer: 40,001 samples, about 3 MB.
  { nome: 'ostrel, a large output', programma: 'ostrel', ingresso: ['-2000 2000\n'] },
  // The "1e" readings, the C library's own.
  { nome: 'ostrel, 1e read by musl', programma: 'ostrel', ingresso: ['1e 2\n'], nativo: '0 0\n' },
  { nome: 'vandry, 1e+ read by musl', programma: 'vandry', ingresso: ['1e+ 2\n'], nativo: '0 0 2\n' },
  { nome: 'vandry, 1e before five numbers', programma: 'vandry', ingresso: ['1e 2 3 4 5 6\n'], nativo: '0 0 2 3 4 5\n' },
  // NaN with a payload in brackets: musl reads it whole, glibc reads "nan" and stops at "(".
  { nome: 'vandry, nan(123) read whole by musl', programma: 'vandry', ingresso: ['nan(123) 1 2 2 3 3\n'], nativo: 'nan 1 2 2 3 3\n' },
  { nome: 'vandry, nan() read whole by musl', programma: 'vandry', ingresso: ['nan() 1 2 2 3 3\n'], nativo: 'nan 1 2 2 3 3\n' },
  { nome: 'vandry, nan(abc_9) read whole by musl', programma: 'vandry', ingresso: ['nan(abc_9) 1 2 2 3 3\n'], nativo: 'nan 1 2 2 3 3\n' },
  // The other families.
  { nome: 'ostrel, 0x1p read by musl', programma: 'ostrel', ingresso: ['0x1p 5\n'], nativo: '0 0\n' },
  { nome: 'ostrel, 0x. read by musl', programma: 'ostrel', ingresso: ['0x. 5\n'], nativo: '0 0\n' },
  { nome: 'ostrel, an unclosed nan( read by musl', programma: 'ostrel', ingresso: ['nan(1 5\n'], nativo: '0 0\n' },
  { nome: 'ostrel, nan(-1) read by musl', programma: 'ostrel', ingresso: ['nan(-1) 5\n'], nativo: '0 0\n' },
  // A NaN typed with its sign: musl's has none, glibc's keeps it.
  { nome: 'ostrel, -nan read without its sign by musl', programma: 'ostrel', ingresso: ['-nan -214748364\n'], nativo: 'nan -214748364\n' },
  { nome: 'vandry, 0x1.000001p-150 rounded by musl', programma: 'vandry', ingresso: ['0x1.000001p-150 0 0 0 1 1\n'], nativo: '0x1p-149 0 0 0 1 1\n' },
  // A negative number that rounds to zero, in hexadecimal or as the exact decimal of
  // -2^-150: +0 for musl, -0 for glibc.
  { nome: 'ostrel, -0x1p-151 read as +0 by musl', programma: 'ostrel', ingresso: ['-0x1p-151 0\n'], nativo: '0 0\n' },
  { nome: 'ostrel, -0x1p-200 read as +0 by musl', programma: 'ostrel', ingresso: ['-0x1p-200 0\n'], nativo: '0 0\n' },
  { nome: 'ostrel, the exact decimal of -2^-150 read as +0 by musl', programma: 'ostrel',
    ingresso: ['-0.000000000000000000000000000000000000000000000700649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015625 0\n'],
    nativo: '0 0\n' },
  { nome: 'vandry, -0x1p-151 read as +0 by musl', programma: 'vandry', ingresso: ['-0x1p-151 0 1 1 2 2\n'], nativo: '0 0 1 1 2 2\n' },
  // inf or nan cut short: musl leaves the character that cuts it short for the next read,
  // glibc takes it too; a blank there is taken by either.
  { nome: 'vandry, i- read by musl', programma: 'vandry', ingresso: ['i-35 5 1 2 3 4\n'], nativo: 'i -35 5 1 2 3 4\n' },
  { nome: 'vandry, in- read by musl', programma: 'vandry', ingresso: ['in-1 2 3 4 5 6\n'], nativo: 'in -1 2 3 4 5 6\n' },
  { nome: 'vandry, infin- read by musl', programma: 'vandry', ingresso: ['infin-2 1 2 3 4 5\n'], nativo: 'infin -2 1 2 3 4 5\n' },
  { nome: 'vandry, na- read by musl', programma: 'vandry', ingresso: ['na-1 2 3 4 5 6\n'], nativo: 'na -1 2 3 4 5 6\n' },
];

// lento: the reader stops reading for a while at first, so that the pipe fills; basta: the
// reader goes away after that many bytes.
function esegui_con(comando, argomenti, parti, { lento = false, basta = Infinity } = {}) {
  return new Promise((fatto, fallito) => {
    const figlio = spawn(comando, argomenti, { stdio: ['pipe', 'pipe', 'pipe'] });
    const uscita = [];
    const errore = [];
    let letti = 0;
    figlio.stdout.on('data', (d) => {
      uscita.push(d);
      letti += d.length;
      if (letti >= basta) figlio.stdout.destroy();
    });
    if (basta === 0) figlio.stdout.destroy();
    if (lento) {
      figlio.stdout.pause();
      setTimeout(() => figlio.stdout.resume(), 500);
    }
    figlio.stderr.on('data', (d) => errore.push(d));
    figlio.on('error', fallito);
    figlio.on('close', (stato) => fatto({ uscita: Buffer.concat(uscita), stato, errore: Buffer.concat(errore).toString() }));
    figlio.stdin.on('error', () => {}); // a program that has ended takes no more
    let i = 0;
    const prossima = () => {
      if (i < parti.length) {
        figlio.stdin.write(parti[i++]);
        setTimeout(prossima, 50);
      } else {
        figlio.stdin.end();
      }
    };
    prossima();
  });
}

// The same bytes on standard output and the same status, or where they first differ.
function come_nativo(web, nativo) {
  let i = 0;
  while (i < web.uscita.length && web.uscita[i] === nativo.uscita[i]) i++;
  assert.ok(web.uscita.equals(nativo.uscita) && web.stato === nativo.stato,
    `status ${web.stato} against ${nativo.stato}, ${web.uscita.length} bytes against ${nativo.uscita.length}, ` +
    `first difference at byte ${i}; ${web.errore}`);
}

for (const caso of CASI) {
  test(caso.nome, async () => {
    const nativo = await esegui_con(path.join(nativi, caso.programma), [], [caso.nativo ?? caso.ingresso.join('')]);
    const web = await esegui_con(process.execPath, [esegui, path.join(sito, caso.programma + '.js')], caso.ingresso);
    come_nativo(web, nativo);
  });
}

// esegui.mjs on a standard output that is non-blocking, as node makes a pipe that it opens
// itself: a write may take part of what it is given, or none of it (EAGAIN). The reader waits
// at first, so that the pipe fills.
test('ostrel on a non-blocking standard output, read slowly', async () => {
  const nativo = await esegui_con(path.join(nativi, 'ostrel'), [], ['-300 300\n']);
  const web = await esegui_con(process.execPath,
    ['--require', path.join(qui, 'nonbloccante.cjs'), esegui, path.join(sito, 'ostrel.js')],
    ['-300 300\n'], { lento: true });
  come_nativo(web, nativo);
});

// A reader that goes away, during a long output and before the first prompt: the page's
// build reports it as the native program does with SIGPIPE ignored, status 1 and the reason,
// in the C library's words.
for (const [programma, ingresso, basta] of [['ostrel', '-300 300\n', 100], ['vandry', '0 0 4 3 8 0\n', 0]]) {
  test(`${programma}, the reader gone`, async () => {
    const web = await esegui_con(process.execPath, [esegui, path.join(sito, programma + '.js')],
      [ingresso], { basta });
    assert.equal(web.stato, 1);
    assert.equal(web.errore, `${programma}: standard output: Broken pipe\n`);
  });
}

// Every write made to wait, as a page that draws slowly makes it: each comes out once.
test('vandry, every write waits', async () => {
  const nativo = await esegui_con(path.join(nativi, 'vandry'), [], ['0 0 4 3 8 0\n']);
  const web = await esegui_con(process.execPath, [path.join(qui, 'attesa.cjs'), path.join(sito, 'vandry.js')],
    ['0 0 4 3 8 0\n']);
  come_nativo(web, nativo);
});
