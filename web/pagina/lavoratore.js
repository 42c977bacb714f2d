// One run of one program, in a Web Worker: the page stays responsive while it runs, and
// Stop ends it by ending the worker. This is the end of each program's own script (linked in
// with --extern-post-js), so that the worker is started from that script, and no script of
// its own comes a round trip before the program's. Loaded anywhere else, under node as a
// console program or in a page, it does nothing.
//
// Each message, either way, carries its kind, tipo; what the page sends is told in corsa.js,
// where it sends it. The worker sends 'pronto' once the program is loaded, 'uscita' {fd, byte,
// origini} for its output (origini: the calls that printed the bytes, as colla.js makes them),
// 'attende' whenever the program waits for a line, 'stato' {stato} at its exit, and 'errore'
// {testo} when the program cannot be loaded.
(() => {
  if (typeof WorkerGlobalScope === 'undefined' || !(self instanceof WorkerGlobalScope))
    return;
  // The program this script is: the name that the page must ask for.
  const PROPRIO = self.location.pathname.split('/').pop().replace(/\.js$/, '');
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

  // The module's bytes as the page hands them, or fetched here where it has none.
  function avvia(nome, wasm) {
    if (nome !== PROPRIO) {
      postMessage({ tipo: 'errore', testo: 'programma sconosciuto' });
      return;
    }
    const binario = wasm ? Promise.resolve(wasm)
      : fetch(PROPRIO + '.wasm').then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(r.status)));
    binario.then((wasmBinary) => Programma({
      noInitialRun: true,
      wasmBinary,
      leggi,
      scrivi,
      onExit: (stato) => postMessage({ tipo: 'stato', stato }),
    })).then((modulo) => {
      postMessage({ tipo: 'pronto' });
      return modulo.avvia();
    }, () => postMessage({ tipo: 'errore', testo: PROPRIO + '.wasm' })).catch(fine_del_programma);
  }

  onmessage = (evento) => {
    const m = evento.data;
    switch (m.tipo) {
    case 'avvia':
      avvia(m.nome, m.wasm);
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
})();
