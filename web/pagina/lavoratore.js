// One run of one program, in a Web Worker: the page stays responsive while it runs, and
// Stop ends it by ending the worker. The page sends {avvia: name} once, then the lines typed
// ({riga: bytes}), the end of the input ({fine: true}) and how many bytes of output it has
// drawn ({disegnati: n}); the worker sends the output ({fd, bytes}) and the exit status
// ({stato}).
'use strict';

const PROGRAMMI = ['ostrel', 'vandry'];
// Output sent and not yet drawn, beyond which the program waits for the terminal.
const TETTO = 1 << 20;

const righe = [];
let fine = false;
let sveglia = null;
let in_volo = 0;
let riprendi = null;

function leggi() {
  if (righe.length > 0)
    return Promise.resolve(righe.shift());
  if (fine)
    return Promise.resolve(null);
  return new Promise((fatto) => {
    sveglia = () => {
      sveglia = null;
      fatto(righe.length > 0 ? righe.shift() : null);
    };
  });
}

function scrivi(fd, bytes) {
  in_volo += bytes.length;
  postMessage({ fd, bytes }, [bytes.buffer]);
  if (in_volo <= TETTO)
    return null;
  return new Promise((fatto) => { riprendi = fatto; });
}

onmessage = (evento) => {
  const m = evento.data;
  if (m.avvia !== undefined) {
    // Only the two programs: the name comes from the page's address.
    if (!PROGRAMMI.includes(m.avvia))
      return;
    importScripts(m.avvia + '.js');
    Programma({
      noInitialRun: true,
      leggi,
      scrivi,
      onExit: (stato) => postMessage({ stato }),
    }).then((modulo) => modulo.avvia());
  } else if (m.riga !== undefined) {
    righe.push(m.riga);
    if (sveglia) sveglia();
  } else if (m.fine) {
    fine = true;
    if (sveglia) sveglia();
  } else if (m.disegnati !== undefined) {
    in_volo -= m.disegnati;
    if (riprendi && in_volo <= TETTO) {
      const r = riprendi;
      riprendi = null;
      r();
    }
  }
};
