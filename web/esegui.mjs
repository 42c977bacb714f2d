// Runs a program built for the page as a console program, under node:
//   node web/esegui.mjs build-web/sito/ostrel.js
// Standard input, standard output and standard error are this process's own, the bytes
// exactly as the program reads and writes them, and the exit status is the program's as a
// POSIX parent sees it (255 for vandry's exit(-1)).
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';

const programma = path.resolve(process.argv[2]);
const Programma = createRequire(import.meta.url)(programma);
// Read here and handed over: left to itself, the module would fetch() a file path, which
// node's fetch refuses.
const wasmBinary = fs.readFileSync(programma.replace(/\.js$/, '.wasm'));

// Standard input as it comes: each read gets what has arrived, or waits for it.
const arrivati = [];
let attesa = null;
let finito = false;
process.stdin.on('data', (dati) => {
  arrivati.push(new Uint8Array(dati));
  if (attesa) attesa();
});
process.stdin.on('end', () => {
  finito = true;
  if (attesa) attesa();
});
async function leggi() {
  while (arrivati.length === 0 && !finito)
    await new Promise((fatto) => { attesa = fatto; });
  attesa = null;
  return arrivati.length > 0 ? arrivati.shift() : null;
}

// Written through the descriptor, whole, before the program goes on. A reader that has gone
// is the program's failed write, as on a console with SIGPIPE ignored.
const EPIPE = 64; // as the WebAssembly C library numbers it
function scrivi(fd, bytes) {
  for (let fatto = 0; fatto < bytes.length;) {
    try {
      fatto += fs.writeSync(fd, bytes, fatto);
    } catch (e) {
      if (e.code === 'EPIPE') return EPIPE;
      if (e.code !== 'EAGAIN') throw e;
    }
  }
  return null;
}

Programma({
  wasmBinary,
  noInitialRun: true,
  leggi,
  scrivi,
  onExit: (stato) => process.exit(stato & 0xff),
}).then((modulo) => modulo.avvia());
