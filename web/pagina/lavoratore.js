// One run of one program, in a Web Worker: the page stays responsive while it runs, and
// Stop ends it by ending the worker. The page sends {avvia: name} once, then the lines typed
// ({riga: bytes}), the end of the input ({fine: true}), how many bytes of output it has
// drawn ({disegnati: n}), and {attendi: true} to learn whether the program waits for a line;
// the worker sends {pronto: true} once the program is loaded, the output ({fd, bytes,
// origini}, origini the calls that printed the bytes: where in them each one's output starts,
// its file and its line), {attende: true} whenever the program waits for a line, the exit
// status ({stato}), and {errore: text} when the program cannot be loaded.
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
  postMessage({ attende: true });
  return new Promise((fatto) => {
    sveglia = () => {
      sveglia = null;
      fatto(righe.length > 0 ? righe.shift() : null);
    };
  });
}

// exit() ends the program by throwing ExitStatus through it, once onExit has the status:
// that is its end, not an error.
function fine_del_programma(e) {
  if (!(e && e.name === 'ExitStatus'))
    throw e;
}

function scrivi(fd, bytes, origini) {
  in_volo += bytes.length;
  postMessage({ fd, bytes, origini }, [bytes.buffer]);
  if (in_volo <= TETTO)
    return null;
  return new Promise((fatto) => { riprendi = fatto; });
}

onmessage = (evento) => {
  const m = evento.data;
  if (m.avvia !== undefined) {
    // Only the two programs, whatever the page asks: the name comes from its address.
    if (!PROGRAMMI.includes(m.avvia)) {
      postMessage({ errore: 'programma sconosciuto' });
      return;
    }
    // The module's bytes are asked for first, so that they come while its script does, and
    // not one round trip after it, as they would were the script to ask for them.
    const binario = fetch(m.avvia + '.wasm').then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(r.status)));
    binario.catch(() => {});
    try {
      importScripts(m.avvia + '.js');
    } catch (e) {
      postMessage({ errore: m.avvia + '.js' });
      return;
    }
    binario.then((wasmBinary) => Programma({
      noInitialRun: true,
      wasmBinary,
      leggi,
      scrivi,
      onExit: (stato) => postMessage({ stato }),
    })).then((modulo) => {
      postMessage({ pronto: true });
      return modulo.avvia();
    }, () => postMessage({ errore: m.avvia + '.wasm' })).catch(fine_del_programma);
  } else if (m.riga !== undefined) {
    righe.push(m.riga);
    if (sveglia) sveglia();
  } else if (m.attendi) {
    if (sveglia) postMessage({ attende: true });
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
