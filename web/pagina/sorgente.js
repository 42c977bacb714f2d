// Beside the terminal: the source of the program that runs there, read-only, coloured by
// highlight.js, a line to an element with its number; the chart module that it calls, a
// click away; the links to its manual pages; and the lines of code marked that printed the
// line of output clicked in the terminal.
import hljs from './hljs/core.js';
import cpp from './hljs/cpp.js';

hljs.registerLanguage('cpp', cpp);
// The colours' style comes with the code, as no first prompt needs it.
const stile = document.createElement('link');
stile.rel = 'stylesheet';
stile.href = 'hljs/a11y-light.css';
document.head.append(stile);

const titolo = document.getElementById('file-sorgente');
const codice = document.getElementById('codice-sorgente');
const annuncio = document.getElementById('riga-segnata');
const scatola = codice.closest('.codice');
const scelte = document.getElementById('file-sorgenti');
let aperto = null; // the file shown, and the promise of its lines drawn
let segnate = [];
let segnature = 0; // the marks asked for: one that waits for its file gives way to a later one

export function mostra_sorgente(nome) {
  for (const lingua of ['it', 'en'])
    document.getElementById('manuale-' + lingua).href = `manuale/${lingua}/${nome}.html`;
  // The program's own source, and the chart module's files, as the page names them in its head.
  const modulo = document.querySelector('meta[name="modulo"]').content.split(' ');
  for (const file of [nome + '.cpp', ...modulo]) {
    const pulsante = document.createElement('button');
    pulsante.type = 'button';
    pulsante.textContent = file;
    pulsante.addEventListener('click', () => apri(file));
    scelte.append(pulsante);
  }
  return apri(nome + '.cpp');
}

function apri(file) {
  if (aperto?.file === file)
    return aperto.fatto;
  titolo.textContent = file;
  for (const pulsante of scelte.children)
    pulsante.setAttribute('aria-pressed', String(pulsante.textContent === file));
  segnate = [];
  codice.replaceChildren();
  const fatto = carica(file);
  aperto = { file, fatto };
  return fatto;
}

// Each source file's text, fetched once.
const testi = new Map();
function testo_di(file) {
  if (!testi.has(file)) {
    const testo = fetch('sorgenti/' + file).then((r) => (r.ok ? r.text() : Promise.reject(new Error(r.status))));
    testo.catch(() => testi.delete(file));
    testi.set(file, testo);
  }
  return testi.get(file);
}

// The text of line numero of a source file (file as the program names it, from the project's
// top folder), without its indent; null where there is none.
export async function riga_di(file, numero) {
  const righe = (await testo_del_file(file)).split('\n');
  return numero >= 1 && numero <= righe.length ? righe[numero - 1].trim() : null;
}

// The text of a source file, as the program names it; '' where there is none.
export function testo_del_file(file) {
  return testo_di(file.split('/').pop()).catch(() => '');
}

async function carica(file) {
  try {
    const testo = await testo_di(file);
    if (aperto?.file !== file)
      return;
    const righe = righe_colorate(hljs.highlight(testo, { language: 'cpp' }).value);
    // The text ends with its last line's break: no line comes after it.
    if (testo.endsWith('\n'))
      righe.pop();
    righe.forEach((riga, i) => {
      riga.className = 'riga';
      riga.dataset.numero = i + 1;
      codice.append(riga, '\n');
    });
    scatola.scrollTop = 0;
  } catch (e) {
    if (aperto?.file === file)
      codice.textContent = 'Non \u00e8 stato possibile caricare il codice. \u00b7 The code could not be loaded.';
  }
}

// highlight.js's markup cut at each line break, a span for each line: an element open across
// a break is closed at its end and opened again at the start of the next line.
function righe_colorate(html) {
  const modello = document.createElement('template');
  modello.innerHTML = html;
  const righe = [document.createElement('span')];
  let aperti = [righe[0]]; // the elements open at this point of the line, the line first
  function visita(nodo) {
    for (const figlio of nodo.childNodes) {
      if (figlio.nodeType === Node.TEXT_NODE) {
        figlio.data.split('\n').forEach((pezzo, i) => {
          if (i > 0) {
            const riga = document.createElement('span');
            righe.push(riga);
            aperti = aperti.slice(1).reduce((dentro, elemento) => {
              const copia = elemento.cloneNode(false);
              dentro[dentro.length - 1].append(copia);
              return [...dentro, copia];
            }, [riga]);
          }
          if (pezzo !== '')
            aperti[aperti.length - 1].append(pezzo);
        });
      } else if (figlio.nodeType === Node.ELEMENT_NODE) {
        const copia = figlio.cloneNode(false);
        aperti[aperti.length - 1].append(copia);
        aperti.push(copia);
        visita(figlio);
        aperti.pop();
      }
    }
  }
  visita(modello.content);
  return righe;
}

// The first line marked, a third of the way down the part of its box that is on screen, from
// its first column; the window is left where it is. Beside the terminal the box stays on
// screen as the page scrolls; under it, the terminal quotes the line (collega.js): so the
// terminal and the step's buttons stay where the reader is.
export function mostra_segnata() {
  if (segnate.length === 0)
    return;
  const riquadro = scatola.getBoundingClientRect();
  const su = Math.max(riquadro.top, 0);
  const giu = Math.min(riquadro.bottom, innerHeight);
  const [da, alto] = giu > su ? [su - riquadro.top, giu - su] : [0, scatola.clientHeight];
  scatola.scrollTop = segnate[0].offsetTop - da - alto / 3;
  scatola.scrollLeft = 0;
}

// Marks the lines of code that printed a line of output, [file, line] each, and brings the
// first into view; the file is opened where another one is shown. None clears the marks.
// A screen reader is told the line, unless detta is false.
export async function segna(origini, detta = true) {
  const questa = ++segnature;
  for (const riga of segnate)
    riga.removeAttribute('aria-current');
  segnate = [];
  if (origini.length === 0)
    return;
  const file = origini[0][0].split('/').pop();
  await apri(file);
  if (aperto.file !== file || questa !== segnature)
    return;
  segnate = origini.filter(([f]) => f.split('/').pop() === file)
    .map(([, riga]) => codice.children[riga - 1]).filter((riga) => riga !== undefined);
  for (const riga of segnate)
    riga.setAttribute('aria-current', 'true');
  if (segnate.length === 0)
    return;
  mostra_segnata();
  // A screen reader is told which line, and what it says.
  if (!detta)
    return;
  const numero = segnate[0].dataset.numero;
  const testo = segnate[0].textContent.trim();
  annuncio.textContent = `Riga ${numero} di ${file}: ${testo} \u00b7 Line ${numero} of ${file}: ${testo}`;
}
