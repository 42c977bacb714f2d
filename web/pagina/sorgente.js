// Beside the terminal: the source of the program that runs there, read-only, with its line
// numbers and coloured by highlight.js, and the links to its manual pages.
import hljs from './hljs/core.js';
import cpp from './hljs/cpp.js';

hljs.registerLanguage('cpp', cpp);

export async function mostra_sorgente(nome) {
  document.getElementById('file-sorgente').textContent = nome + '.cpp';
  for (const lingua of ['it', 'en'])
    document.getElementById('manuale-' + lingua).href = `manuale/${lingua}/${nome}.html`;
  const codice = document.getElementById('codice-sorgente');
  try {
    const risposta = await fetch(`sorgenti/${nome}.cpp`);
    if (!risposta.ok)
      throw new Error(risposta.status);
    const testo = await risposta.text();
    codice.innerHTML = hljs.highlight(testo, { language: 'cpp' }).value;
    const righe = testo.endsWith('\n') ? testo.split('\n').length - 1 : testo.split('\n').length;
    document.querySelector('#sorgente .numeri').textContent =
      Array.from({ length: righe }, (_, i) => i + 1).join('\n');
  } catch (e) {
    codice.textContent = 'Il sorgente non si pu\u00f2 caricare. \u00b7 The source could not be loaded.';
  }
}
