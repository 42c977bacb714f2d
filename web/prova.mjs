// The page's build run as a console program (esegui.mjs) against the native build: the same
// bytes on standard output and the same exit status, case by case.
//   node web/prova.mjs SITO NATIVI     (SITO: build-web/sito, NATIVI: the native build's bin/)
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const [sito, nativi] = process.argv.slice(2);
const esegui = path.join(path.dirname(fileURLToPath(import.meta.url)), 'esegui.mjs');

// ingresso: standard input, in parts given one after the other, a little apart, as typed.
// nativo: where the two C libraries read a text differently, the input that gives the native
// program the numbers that WebAssembly's (musl) reads; musl takes "1e" as no number, glibc
// as 1, and both leave what follows for the next read; musl reads "nan(123)" whole, glibc
// reads "nan" and leaves "(123)", on which every later read stops.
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
];

function esegui_con(comando, argomenti, parti) {
  return new Promise((fatto, fallito) => {
    const figlio = spawn(comando, argomenti, { stdio: ['pipe', 'pipe', 'inherit'] });
    const uscita = [];
    figlio.stdout.on('data', (d) => uscita.push(d));
    figlio.on('error', fallito);
    figlio.on('close', (stato) => fatto({ uscita: Buffer.concat(uscita), stato }));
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

let falliti = 0;
for (const caso of CASI) {
  const nativo = await esegui_con(path.join(nativi, caso.programma),
    [], [caso.nativo ?? caso.ingresso.join('')]);
  const web = await esegui_con(process.execPath,
    [esegui, path.join(sito, caso.programma + '.js')], caso.ingresso);
  const uguale = web.uscita.equals(nativo.uscita) && web.stato === nativo.stato;
  if (!uguale) {
    falliti++;
    let i = 0;
    while (i < web.uscita.length && web.uscita[i] === nativo.uscita[i]) i++;
    console.log(`FAIL ${caso.nome}: status ${web.stato} against ${nativo.stato}, ` +
      `${web.uscita.length} bytes against ${nativo.uscita.length}, first difference at byte ${i}`);
  } else {
    console.log(`ok   ${caso.nome}: ${web.uscita.length} bytes, status ${web.stato}`);
  }
}
process.exit(falliti === 0 ? 0 : 1);
