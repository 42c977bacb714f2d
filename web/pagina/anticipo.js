// The first run's worker, started as soon as the page is read: the program then loads while
// the terminal's script still does, instead of after it. pagina.js takes the worker over,
// with what it has said meanwhile, for a run of the same program; it starts its own where
// this comes too late, or not at all.
(() => {
  if (window.funzioni_avviate)
    return;
  const chiesto = new URLSearchParams(location.search).get('programma');
  const nome = ['ostrel', 'vandry'].includes(chiesto) ? chiesto : 'ostrel';
  const lavoratore = new Worker('lavoratore.js');
  const detti = [];
  lavoratore.onmessage = (evento) => detti.push(evento);
  lavoratore.onerror = (evento) => {
    evento.preventDefault();
    detti.push(evento);
  };
  lavoratore.postMessage({ tipo: 'avvia', nome });
  window.anticipo = { nome, lavoratore, detti };
})();
