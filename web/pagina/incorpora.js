// The code that puts a run in another page, as a lesson embeds it: a frame of the run's
// address, its input and all, of the size given, rounded up to whole pixels, and named for
// its program; allowed to write the clipboard, for its copy buttons, and loaded only as the
// reader comes near it. Every part of it is written as an attribute's text.
const attributo = (testo) => testo.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');

export function codice_incorporato(indirizzo, nome, larghezza, altezza) {
  return `<iframe src="${attributo(indirizzo)}" width="${Math.ceil(larghezza)}" height="${Math.ceil(altezza)}" ` +
    `allow="clipboard-write" loading="lazy" title="${attributo(nome)} \u00b7 Funzioni"></iframe>`;
}

// Whether the page is served at an address of this machine alone, which no learner's reaches.
export function solo_qui(host) {
  return host === 'localhost' || host.endsWith('.localhost') || /^127\./.test(host) || host === '[::1]';
}
