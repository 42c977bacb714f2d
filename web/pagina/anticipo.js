// The first run's worker, started as soon as the page is read: the program then loads while
// the terminal's script still does, instead of after it. The worker is the program's own
// script, and the program's module comes here, where the page has asked for it already, and
// goes to the worker as bytes. pagina.js takes the worker over, with what it has said
// meanwhile, for a run of the same program; it starts its own where this comes too late, or
// not at all, or where the browser refuses to start a worker.
(() => {
  if (window.funzioni_avviate)
    return;
  // The programs, as the page names them in its head.
  const programmi = document.querySelector('meta[name="programmi"]').content.split(' ');
  const chiesto = new URLSearchParams(location.search).get('programma');
  const nome = programmi.includes(chiesto) ? chiesto : programmi[0];
  let lavoratore;
  try {
    lavoratore = new Worker(nome + '.js');
  } catch (e) {
    return;
  }
  const detti = [];
  lavoratore.onmessage = (evento) => detti.push(evento);
  lavoratore.onerror = (evento) => {
    evento.preventDefault();
    detti.push(evento);
  };
  // Without the bytes, the worker fetches them itself, and says so where it cannot.
  fetch(nome + '.wasm').then((r) => (r.ok ? r.arrayBuffer() : null), () => null).then((wasm) => {
    if (wasm)
      lavoratore.postMessage({ tipo: 'avvia', nome, wasm }, [wasm]);
    else
      lavoratore.postMessage({ tipo: 'avvia', nome });
  });
  window.anticipo = { nome, lavoratore, detti };
})();
