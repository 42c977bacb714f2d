// A program built for the page, run under node with every write made to wait before the
// program goes on, as a page that draws slowly makes it: its standard output comes out here,
// each write once, and the runtime ends this process with the program's status.
//   node web/tests/attesa.cjs SITO/PROGRAM.js < INPUT
'use strict';
const fs = require('node:fs');

const programma = require('node:path').resolve(process.argv[2]);
const ingresso = fs.readFileSync(0);
let dato = false;
require(programma)({
  wasmBinary: fs.readFileSync(programma.replace(/\.js$/, '.wasm')),
  noInitialRun: true,
  leggi: async () => {
    if (dato)
      return null;
    dato = true;
    return new Uint8Array(ingresso);
  },
  scrivi: (fd, bytes) => {
    if (fd === 1)
      process.stdout.write(bytes);
    return new Promise((fatto) => setTimeout(fatto, 0));
  },
}).then((modulo) => modulo.avvia());
