// A program's page build run in this process as the page's worker runs it, given the whole
// input at once, its calls kept as the page keeps them (passi.js), under node with no browser.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { Passi } from '../pagina/passi.js';

// The run of programma in the site sito: its calls, at least limite of them kept, and its output.
export async function esegui(sito, programma, ingresso, limite = Infinity) {
  const js = path.join(sito, programma + '.js');
  const Programma = createRequire(import.meta.url)(js);
  const passi = new Passi(limite);
  let uscita = '';
  let dato = false;
  await new Promise((fatto, guasto) => {
    Programma({
      wasmBinary: fs.readFileSync(js.replace(/\.js$/, '.wasm')),
      noInitialRun: true,
      leggi: () => Promise.resolve(dato ? null : ((dato = true), new TextEncoder().encode(ingresso))),
      scrivi: (fd, bytes, origini) => {
        if (fd === 1) {
          uscita += new TextDecoder().decode(bytes);
          passi.uscita(bytes.slice(), origini);
        } else {
          passi.altro(bytes.slice());
        }
        return null;
      },
      onExit: () => fatto(),
      // The program's end ends the program, not this process, as in the page's worker.
      quit: (stato, eccezione) => { throw eccezione; },
    }).then((m) => m.avvia()).catch((e) => (e?.name === 'ExitStatus' ? fatto() : guasto(e)));
  });
  return { passi, uscita };
}

// A file's text, and a line of its code, as the site serves the sources.
export const testo_di = (sito, file) => fs.readFileSync(path.join(sito, 'sorgenti', file.split('/').pop()), 'utf8');
export const codice_di = (sito, file, n) => testo_di(sito, file).split('\n')[n - 1]?.trim() ?? null;
