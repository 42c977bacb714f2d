// The page: a terminal in which one program runs, ostrel unless the address asks for vandry,
// with its buttons and the source beside it. A run (corsa.js) owns its worker, its terminal
// and its line discipline (disciplina.js), so that what an earlier run still has queued or in
// flight can act on nothing after it; the address's rules are in indirizzo.js, the link from
// a line of output to its code in collega.js. What no first prompt needs, a chart row's
// explanation, the step through a run, the code to embed and the source, comes once asked for.
import { Terminal } from './xterm/xterm.esm.js';
import { Corsa, FINE } from './corsa.js';
import { LUNGO, leggi_indirizzo } from './indirizzo.js';
import { Adatta } from './adatta.js';
import { copia_selezione, copia_testo, salva_file } from './appunti.js';
import { ESEMPI } from './esempi.js';
import { Collega } from './collega.js';

// From now on the page starts its own workers: anticipo.js, should it come this late, does not.
window.funzioni_avviate = true;

// The programs, as the page names them in its head. The name starts a worker only once it is
// known to be one of them. The input of a run to share (?ingresso=, and ?fine=1 where its
// input ended) is typed a line at each prompt of the first run, as the example is.
const PROGRAMMI = document.querySelector('meta[name="programmi"]').content.split(' ');
const { chiesto, nome, righe: condiviso, fine: condiviso_finito, passo } = leggi_indirizzo(location.search, PROGRAMMI);
document.getElementById(nome).classList.add('attivo');
document.title = nome + ' \u00b7 Funzioni';
for (const aiuto of document.querySelectorAll('[data-programma]'))
  aiuto.hidden = aiuto.dataset.programma !== nome;
// A name asked for and not known is said, in both languages; an empty one asks for nothing.
if (chiesto && chiesto !== nome) {
  const avviso = document.getElementById('sconosciuto');
  for (const dove of avviso.querySelectorAll('.nome'))
    dove.textContent = chiesto;
  avviso.hidden = false;
}
let da_condividere = condiviso.length > 0 || condiviso_finito;
// The step that the address asks for (?passo=), shown once the first run has ended.
let passo_chiesto = passo;

const ferma = document.getElementById('ferma');
const collegamento = document.getElementById('collegamento');
// Said beside the link where the input is longer than an address carries.
const migliaia = (n, separatore) => String(n).replace(/\B(?=(\d{3})+(?!\d))/g, separatore);
window.in_due_lingue(document.getElementById('collegamento-tagliato'),
  `(riporta solo i primi ${migliaia(LUNGO, '\u00a0')} caratteri dell'input)`,
  `(it holds only the input's first ${migliaia(LUNGO, ',')} characters)`);
const copia_uscita = document.getElementById('copia-uscita');
const salva_uscita = document.getElementById('salva-uscita');
const ricomincia = document.getElementById('ricomincia');
const esempio = document.getElementById('esempio');
const quale_esempio = document.getElementById('quale-esempio');
for (const [titolo] of ESEMPI[nome])
  quale_esempio.append(new Option(titolo));
const scatola = document.getElementById('terminale');
const affiancati = matchMedia('(min-width: 80em)');
// The terminal's font, in rem, so that it follows the reader's own text size: smaller beside
// the code and in a lesson's frame. Larger or smaller for a projector, by the steps of SCALA,
// together with the code's.
const CARATTERE = 0.9375;
const CARATTERE_STRETTO = 0.8125;
const SCALA = [0.75, 0.875, 1, 1.25, 1.5, 1.75, 2];
let scala = SCALA.indexOf(1);
const rem = () => parseFloat(getComputedStyle(document.documentElement).fontSize);
function dimensione(stretto = affiancati.matches || incorniciata) {
  return Math.round((stretto ? CARATTERE_STRETTO : CARATTERE) * rem() * SCALA[scala]);
}
const piu_piccolo = document.getElementById('testo-piccolo');
const piu_grande = document.getElementById('testo-grande');
function riscala(verso) {
  scala = Math.min(Math.max(scala + verso, 0), SCALA.length - 1);
  piu_piccolo.disabled = scala === 0;
  piu_grande.disabled = scala === SCALA.length - 1;
  // In em alone, where a calc() would lose the smaller size that browsers give monospace text.
  document.querySelector('.codice pre').style.fontSize = SCALA[scala] + 'em';
  if (terminale) {
    adatta.lascia();
    terminale.options.fontSize = dimensione();
    stai();
  }
}
piu_piccolo.addEventListener('click', () => riscala(-1));
piu_grande.addEventListener('click', () => riscala(1));

// The terminal's rows, at most, and the lines it keeps beyond them: the lines whose calls are
// kept. On a screen too short for them all and the answers under them, fewer rows (stai).
const RIGHE = 32;
const MINIME = 12;
const TRATTENUTE = 5000;

let terminale = null;
let corsa = null; // the run on screen

// Framed in another page, as a lesson frames a run, the page takes the focus only once the
// reader has clicked or tapped into it: before that, Space and Page Down scroll the lesson.
const incorniciata = window.top !== window.self;
let toccata = false;
document.addEventListener('pointerdown', () => { toccata = true; }, true);
function metti_a_fuoco() {
  if (!incorniciata || toccata)
    terminale.focus();
}

// The status in both languages, as avvisi.js writes it; the note on status 255 where asked.
function mostra_stato(italiano, inglese, spiegazione = false) {
  window.scrivi_stato(italiano, inglese);
  document.getElementById('nota-255').hidden = !spiegazione;
}

function nuovo_terminale() {
  if (terminale) terminale.dispose();
  collega.nuova();
  scatola.replaceChildren();
  // 100 columns hold every line of both programs; the scrollback is bounded, so a long run
  // keeps its last lines only.
  // Beside the code, from a laptop's width, a smaller font, so that the code keeps the room for
  // its lines while a chart row shows whole; so too in a lesson's frame, whose width is made
  // for that font (incorpora.js).
  terminale = new Terminal({ cols: 100, rows: RIGHE, scrollback: TRATTENUTE, convertEol: true, screenReaderMode: true,
    fontSize: dimensione() });
  terminale.open(scatola);
  // The programs print no escape sequence, and none can be typed; should a link (OSC 8) come
  // all the same, it is taken and not drawn, so that nothing on screen leads elsewhere.
  terminale.parser.registerOscHandler(8, () => true);
  // The name that a screen reader gives the terminal's input, in the page's language.
  terminale.textarea.setAttribute('aria-label', 'Input del terminale \u00b7 Terminal input');
  terminale.onData((dati) => corsa?.disciplina.battute(dati));
  terminale.attachCustomKeyEventHandler((tasto) => via_dal_terminale(tasto) && collega.tasto(tasto) &&
    copia_selezione(tasto, terminale, metti_a_fuoco));
  adatta.nuovo_terminale();
  stai();
  // Text that a phone's keyboard or a dictation inserts whole comes as an input event alone,
  // with no key pressed for it; xterm.js leaves such text to the page when its screen
  // reader's view is on. A key's text, which xterm.js has taken at its keypress, may come
  // again as an input event: that one is left.
  let dal_tasto = false;
  terminale.textarea.addEventListener('keypress', () => { dal_tasto = true; });
  terminale.textarea.addEventListener('input', (evento) => {
    if (evento.inputType === 'insertText' && evento.data && !dal_tasto)
      corsa?.disciplina.battute(evento.data);
    dal_tasto = false;
  });
  return terminale;
}

// Adatta fits the terminal to the screen (adatta.js), and its rows then fit again.
const adatta = new Adatta(document.getElementById('adatta'), scatola, () => terminale, () => stai());

// As many rows as leave room under the terminal, on the screen with it, for the step's
// buttons and the answers, whose height stile.css bounds: a click or a step then needs no
// scrolling to be seen (collega.js). In a lesson's frame, which the page does not scroll, what
// stands above the terminal too. From MINIME rows to RIGHE; again as the screen turns.
const passi_comandi = document.getElementById('passi-comandi');
const risposte = document.getElementById('risposte');
function stai() {
  const schermo = scatola.querySelector('.xterm-screen');
  if (!terminale || !schermo)
    return;
  const cella = schermo.getBoundingClientRect().height / terminale.rows;
  const attorno = scatola.getBoundingClientRect().height - schermo.getBoundingClientRect().height;
  const sopra = incorniciata ? scatola.getBoundingClientRect().top + scrollY : 0;
  const spazio = innerHeight - sopra - parseFloat(getComputedStyle(risposte).maxHeight) - passi_comandi.offsetHeight - attorno;
  const righe = Math.min(Math.max(Math.floor(spazio / cella), MINIME), RIGHE);
  if (righe !== terminale.rows)
    terminale.resize(terminale.cols, righe);
}
addEventListener('resize', stai);
// The step's buttons wrap on a narrow screen once they show: the rows fit again.
new ResizeObserver(stai).observe(passi_comandi);

// On a phone's narrow screen the terminal is brought into view, when a run starts and when it
// ends, and at the end its box goes back to its first column, where typing may have moved it.
// Framed in a lesson, the page moves nothing: scrollIntoView would scroll the lesson too.
const stretto = matchMedia('(max-width: 40em)');
function in_vista() {
  if (!stretto.matches)
    return;
  scatola.scrollLeft = 0;
  if (window.self === window.top)
    scatola.scrollIntoView({ block: 'nearest' });
}

// What the page shows of the run on screen.
const vista = {
  stato: mostra_stato,
  pronta() {
    mostra_stato('In esecuzione', 'Running');
    in_vista();
    esempio.hidden = quale_esempio.hidden = false;
  },
  attende: chiedi_sorgente,
  // The focus stays in the terminal: a key typed after the end starts nothing.
  finita() {
    ferma.hidden = true;
    esempio.hidden = quale_esempio.hidden = true;
    ricomincia.hidden = false;
    copia_uscita.hidden = salva_uscita.hidden = false;
    collega.finita(corsa, passo_chiesto);
    passo_chiesto = null;
    in_vista();
    chiedi_sorgente();
  },
  collegamento(indirizzo, tagliato) {
    collegamento.href = indirizzo;
    document.getElementById('collegamento-tagliato').hidden = !tagliato;
  },
};

function avvia() {
  corsa?.finisci('', '');
  // The worker that anticipo.js started for this program, the first time, with what it has
  // said so far; a new one otherwise.
  const anticipo = window.anticipo?.nome === nome ? window.anticipo : null;
  window.anticipo = null;
  // The program's own script is its worker's (lavoratore.js). A browser may refuse to start
  // one, as under a Trusted Types policy: then no program runs, and the page says why.
  let lavoratore = anticipo?.lavoratore;
  try {
    lavoratore ??= new Worker(nome + '.js');
  } catch (e) {
    nuovo_terminale();
    mostra_stato(`Non \u00e8 stato possibile avviare il programma (dettaglio: ${e.message}).`,
      `The program could not be started (detail: ${e.message}).`);
    ferma.hidden = true;
    return;
  }
  // The calls of every line the terminal keeps, ostrel's table line having five, to step
  // through.
  corsa = new Corsa({ nome, lavoratore, terminale: nuovo_terminale(), tenute: RIGHE + TRATTENUTE,
    passi: 5 * (RIGHE + TRATTENUTE), vista });
  if (da_condividere) {
    corsa.battere(condiviso_finito ? [...condiviso, FINE] : condiviso);
    da_condividere = false;
  }
  if (!anticipo)
    corsa.avvia();
  mostra_stato('Caricamento\u2026', 'Loading');
  ferma.hidden = false;
  esempio.hidden = quale_esempio.hidden = true;
  ricomincia.hidden = true;
  copia_uscita.hidden = salva_uscita.hidden = true;
  metti_a_fuoco();
  // What the early worker has said so far, once the page is as a new run has it.
  if (anticipo)
    for (const evento of anticipo.detti)
      (evento.type === 'error' ? lavoratore.onerror : lavoratore.onmessage)(evento);
}

ferma.addEventListener('click', () => {
  corsa?.finisci('Fermato', 'Stopped');
  metti_a_fuoco();
});
ricomincia.addEventListener('click', avvia);
// The output as the run kept it; none, and said so, where it was too long to keep.
function uscita_tenuta() {
  const testo = corsa?.testo_uscita();
  if (!testo && corsa) {
    mostra_stato('L\'output \u00e8 troppo lungo per essere copiato o salvato (pi\u00f9 di 16 MiB).',
      'The output is too long to copy or to save (more than 16 MiB).');
  }
  return testo;
}
copia_uscita.addEventListener('click', async () => {
  const testo = uscita_tenuta();
  if (testo && !await copia_testo(await testo.text(), metti_a_fuoco))
    mostra_stato('Non \u00e8 stato possibile copiare l\'output negli appunti: puoi salvarlo con Salva l\'output.',
      'The output could not be copied to the clipboard: Save the output saves it.');
  metti_a_fuoco();
});
salva_uscita.addEventListener('click', () => {
  const testo = uscita_tenuta();
  if (testo)
    salva_file(testo, nome + '.txt');
});
// The example, a line at each prompt, as if typed there; once a run: a second press, however
// soon, would type the lines again at prompts that the first press's lines are meant for.
esempio.addEventListener('click', () => {
  corsa?.esempio(ESEMPI[nome][quale_esempio.selectedIndex][1]);
  metti_a_fuoco();
});

// Incorpora: the code of a frame that shows the run on screen, its input and all; shown, and
// copied. Whatever the size of this window, the frame is as wide as the terminal's 100 columns
// in the frame's font, with the box's border and the page's margins and scroll bar, and as
// high as ALTEZZA_INCORNICIATA, where the commands, the terminal's rows and the answers under
// them fit together.
const ALTEZZA_INCORNICIATA = 800;
function larghezza_incorniciata() {
  const misura = document.createElement('canvas').getContext('2d');
  misura.font = `${CARATTERE_STRETTO * rem()}px ${terminale.options.fontFamily}`;
  const stile = getComputedStyle(scatola);
  const attorno = ['borderLeftWidth', 'paddingLeft', 'paddingRight', 'borderRightWidth'].reduce((n, k) => n + parseFloat(stile[k]), 0);
  const margini = 2 * parseFloat(getComputedStyle(document.body).paddingLeft) + 24;
  return terminale.cols * misura.measureText('W').width + attorno + margini;
}
document.getElementById('incorpora').addEventListener('click', async () => {
  const { codice_incorporato, solo_qui } = await import('./incorpora.js');
  document.getElementById('solo-qui').hidden = !solo_qui(location.hostname);
  const codice = codice_incorporato(new URL(collegamento.getAttribute('href'), location.href).href, nome,
    larghezza_incorniciata(), ALTEZZA_INCORNICIATA);
  const incorporato = document.getElementById('incorporato');
  for (const detto of incorporato.querySelectorAll('.copiato, .non-copiato'))
    detto.hidden = true;
  document.getElementById('codice-incorporato').textContent = codice;
  incorporato.hidden = false;
  // It says that the code is on the clipboard only once it is there.
  const copiato = await copia_testo(codice, metti_a_fuoco);
  for (const detto of incorporato.querySelectorAll(copiato ? '.copiato' : '.non-copiato'))
    detto.hidden = false;
  // Where the teacher is looking, whole: brought into view, but in a frame, which would move
  // the lesson.
  if (window.self === window.top)
    incorporato.scrollIntoView({ block: 'nearest' });
});

// The way forward out of the terminal, where Tab types a blank: Escape, then Tab, which the
// browser then takes as it takes Tab anywhere, to what comes next on the page, or in a
// lesson after its frame. Shift+Tab goes back as ever. False for a key taken so.
let uscita_chiesta = false;
function via_dal_terminale(tasto) {
  if (tasto.type !== 'keydown')
    return !(uscita_chiesta && tasto.key === 'Tab');
  if (tasto.key === 'Escape') {
    uscita_chiesta = true;
    return false;
  }
  const esce = uscita_chiesta && tasto.key === 'Tab';
  if (!['Shift', 'Control', 'Alt', 'Meta'].includes(tasto.key))
    uscita_chiesta = false;
  return !esce;
}

// For the page's tests: every line the terminal holds, as text.
window.funzioni = {
  testo() {
    const buffer = terminale.buffer.active;
    const righe = [];
    for (let i = 0; i < buffer.length; ++i)
      righe.push(buffer.getLine(i).translateToString(true));
    return righe.join('\n');
  },
};

// The source beside the terminal comes once the first prompt is there, so that on a slow line
// its files do not hold the program back; a failure there leaves the run alone.
let sorgente = null;
function chiedi_sorgente() {
  if (sorgente)
    return;
  sorgente = import('./sorgente.js');
  sorgente.then((m) => m.mostra_sorgente(nome), () => {
    document.getElementById('codice-sorgente').textContent =
      'Non \u00e8 stato possibile mostrare il codice. \u00b7 The code could not be shown.';
  }).then(custodisci);
}

// Once the source is shown, the whole site is kept for a visit with no network (servizio.js),
// where the browser keeps sites so: not from a file, nor under a policy that refuses it.
function custodisci() {
  try {
    navigator.serviceWorker?.register('servizio.js').catch(() => {});
  } catch (e) {
    // kept nowhere: the page goes on as it is
  }
}

// The link from the output to the code (collega.js).
const collega = new Collega({ nome, scatola, terminale: () => terminale, corsa: () => corsa, sorgente: () => sorgente,
  affiancati });

avvia();
