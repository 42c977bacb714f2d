// The code that puts a run in another page, as a lesson embeds it: a frame of the run's
// address, its input and all, of the size given, rounded up to whole pixels, and named for
// its program. Every part of it is written as an attribute's text.
const attributo = (testo) => testo.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');

export function codice_incorporato(indirizzo, nome, larghezza, altezza) {
  return `<iframe src="${attributo(indirizzo)}" width="${Math.ceil(larghezza)}" height="${Math.ceil(altezza)}" ` +
    `title="${attributo(nome)} \u00b7 Funzioni"></iframe>`;
}
