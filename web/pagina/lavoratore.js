// One run of one program, in a Web Worker: the page stays responsive while it runs, and
// Stop ends it by ending the worker. Each message, either way, carries its kind, tipo. The
// page sends 'avvia' {nome} once, then 'riga' {byte} for what is given to the program,
// 'fine' for the end of the input, 'disegnati' {n} for the bytes of output it has drawn, and
// 'chiedi_attesa' to learn whether the program waits for a line; the worker sends 'pronto'
// once the program is loaded, 'uscita' {fd, byte, origini} for its output (origini: the calls
// that printed the bytes, where in them each one's output starts, its file and its line),
// 'attende' whenever the program waits for a line, 'stato' {stato} at its exit, and 'errore'
// {testo} when the program cannot be loaded.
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
  postMessage({ tipo: 'attende' });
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
  postMessage({ tipo: 'uscita', fd, byte: bytes, origini }, [bytes.buffer]);
  if (in_volo <= TETTO)
    return null;
  return new Promise((fatto) => { riprendi = fatto; });
}

function avvia(nome) {
  // Only the two programs, whatever the page asks: the name comes from its address.
  if (!PROGRAMMI.includes(nome)) {
    postMessage({ tipo: 'errore', testo: 'programma sconosciuto' });
    return;
  }
  // The module's bytes are asked for first, so that they come while its script does, and
  // not one round trip after it, as they would were the script to ask for them.
  const binario = fetch(nome + '.wasm').then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(r.status)));
  binario.catch(() => {});
  try {
    importScripts(nome + '.js');
  } catch (e) {
    postMessage({ tipo: 'errore', testo: nome + '.js' });
    return;
  }
  binario.then((wasmBinary) => Programma({
    noInitialRun: true,
    wasmBinary,
    leggi,
    scrivi,
    onExit: (stato) => postMessage({ tipo: 'stato', stato }),
  })).then((modulo) => {
    postMessage({ tipo: 'pronto' });
    return modulo.avvia();
  }, () => postMessage({ tipo: 'errore', testo: nome + '.wasm' })).catch(fine_del_programma);
}

onmessage = (evento) => {
  const m = evento.data;
  switch (m.tipo) {
  case 'avvia':
    avvia(m.nome);
    break;
  case 'riga':
    righe.push(m.byte);
    if (sveglia) sveglia();
    break;
  case 'chiedi_attesa':
    if (sveglia) postMessage({ tipo: 'attende' });
    break;
  case 'fine':
    fine = true;
    if (sveglia) sveglia();
    break;
  case 'disegnati':
    in_volo -= m.n;
    if (riprendi && in_volo <= TETTO) {
      const r = riprendi;
      riprendi = null;
      r();
    }
    break;
  }
};
