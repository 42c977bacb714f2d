// The page: a terminal in which one program runs, ostrel unless the address asks for vandry.
// The terminal edits the line being typed as a console does (echo, Backspace, Tab as a blank,
// Ctrl-U) and hands it to the program at Enter; Ctrl-D on an empty line ends the input, and
// Ctrl-C interrupts the run. The program runs in a Web Worker (lavoratore.js), so Stop can end
// it whatever it is doing. Each run has its own worker and its own terminal: what an earlier
// run still has queued or in flight can act on nothing after it.
import { Terminal } from './xterm/xterm.esm.js';
import { Origini } from './origini.js';
import { battibile, indirizzo_di, leggi_indirizzo } from './indirizzo.js';

// From now on the page starts its own workers: anticipo.js, should it come this late, does not.
window.funzioni_avviate = true;

// The examples of each program, by name: the lines typed, one at each prompt.
const PROGRAMMI = {
  ostrel: {
    esempi: [
      ['Da 0 a 0.1 \u00b7 From 0 to 0.1', ['0 0.1']],
      ['0.7 in memoria \u00b7 0.7 as stored', ['0.7 1']],
      ['Nessuna ascissa \u00b7 No abscissa', ['1 0']],
      ['La virgola: 0,5 \u00b7 The comma: 0,5', ['0,5 1']],
    ],
  },
  vandry: {
    esempi: [
      ['Un triangolo \u00b7 A triangle', ['0 0', '4 3', '8 0']],
      ['Punti coincidenti, stato 255 \u00b7 Coincident points, status 255', ['1 1', '2 2', '1 1']],
      ['Un lato verticale \u00b7 A vertical side', ['1 0', '1 2', '3 0']],
      ['La virgola: 0,5 \u00b7 The comma: 0,5', ['0,5 1']],
    ],
  },
};
// The name goes to the worker only once it is known to be one of the programs. The input of
// a run to share (?ingresso=, and ?fine=1 where its input ended) is typed a line at each
// prompt of the first run, as the example is.
const { chiesto, nome, righe: condiviso, fine: condiviso_finito } = leggi_indirizzo(location.search, Object.keys(PROGRAMMI));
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

// The end of the input, where a run to share has it after its lines.
const FINE = Symbol('fine');
let da_condividere = condiviso.length > 0 || condiviso_finito;

const ferma = document.getElementById('ferma');
const collegamento = document.getElementById('collegamento');
const copia_uscita = document.getElementById('copia-uscita');
const salva_uscita = document.getElementById('salva-uscita');
// The program's standard output is kept for copying up to this size; a longer one is not.
const TENUTA = 16 << 20;
const ricomincia = document.getElementById('ricomincia');
const esempio = document.getElementById('esempio');
const quale_esempio = document.getElementById('quale-esempio');
for (const [titolo] of PROGRAMMI[nome].esempi)
  quale_esempio.append(new Option(titolo));
const stato = document.getElementById('stato');
const scatola = document.getElementById('terminale');
const codifica = new TextEncoder();

// Output is handed to the terminal a piece at a time, each once the one before is drawn, so
// that Stop leaves at most one piece to draw.
const PEZZO = 4096;
// The terminal's rows and the lines it keeps beyond them: the lines whose calls are kept.
const RIGHE = 32;
const TRATTENUTE = 5000;

let terminale = null;
let corsa = null; // the run on screen: its worker, its line, its queue of output to draw

function mostra_stato(italiano, inglese, spiegazione) {
  stato.replaceChildren(italiano + ' ');
  const en = document.createElement('span');
  en.className = 'en';
  en.lang = 'en';
  en.textContent = inglese;
  stato.append(en);
  const nota = document.getElementById('spiegazione');
  nota.hidden = !spiegazione;
}

function nuovo_terminale() {
  if (terminale) terminale.dispose();
  scatola.replaceChildren();
  // 100 columns hold every line of both programs; the scrollback is bounded, so a long run
  // keeps its last lines only.
  terminale = new Terminal({ cols: 100, rows: RIGHE, scrollback: TRATTENUTE, convertEol: true, screenReaderMode: true });
  terminale.open(scatola);
  // The programs print no escape sequence, and none can be typed; should a link (OSC 8) come
  // all the same, it is taken and not drawn, so that nothing on screen leads elsewhere.
  terminale.parser.registerOscHandler(8, () => true);
  // The name that a screen reader gives the terminal's input, in the page's language.
  terminale.textarea.setAttribute('aria-label', 'Input del terminale \u00b7 Terminal input');
  terminale.onData(battute);
  terminale.attachCustomKeyEventHandler(copia);
  // Text that a phone's keyboard or a dictation inserts whole comes as an input event alone,
  // with no key pressed for it; xterm.js leaves such text to the page when its screen
  // reader's view is on. A key's text, which xterm.js has taken at its keypress, may come
  // again as an input event: that one is left.
  let dal_tasto = false;
  terminale.textarea.addEventListener('keypress', () => { dal_tasto = true; });
  terminale.textarea.addEventListener('input', (evento) => {
    if (evento.inputType === 'insertText' && evento.data && !dal_tasto)
      battute(evento.data);
    dal_tasto = false;
  });
}

// Ctrl-Shift-C, and Ctrl-C over a selection, copy it; the keys go no further.
function copia(tasto) {
  if (tasto.type !== 'keydown' || !tasto.ctrlKey || tasto.key.toLowerCase() !== 'c')
    return true;
  if (!tasto.shiftKey && !terminale.hasSelection())
    return true;
  if (terminale.hasSelection())
    copia_testo(terminale.getSelection());
  return false;
}

// The clipboard's own interface where the page is a secure context (https, localhost), and
// the older copy command elsewhere, as from a page served over plain http on a school network.
function copia_testo(testo) {
  if (navigator.clipboard) {
    navigator.clipboard.writeText(testo).catch(() => {});
    return;
  }
  const area = document.createElement('textarea');
  area.value = testo;
  document.body.append(area);
  area.select();
  document.execCommand('copy');
  area.remove();
  terminale.focus();
}

// On a phone's narrow screen the terminal is brought into view, when a run starts and when it
// ends, and at the end its box goes back to its first column, where typing may have moved it.
const stretto = matchMedia('(max-width: 40em)');
function in_vista() {
  if (!stretto.matches)
    return;
  scatola.scrollLeft = 0;
  scatola.scrollIntoView({ block: 'nearest' });
}

function finito(questa, italiano, inglese, spiegazione = false) {
  if (questa.finita)
    return;
  questa.finita = true;
  questa.lavoratore.terminate();
  questa.coda = [];
  mostra_stato(italiano, inglese, spiegazione);
  ferma.hidden = true;
  esempio.hidden = quale_esempio.hidden = true;
  ricomincia.hidden = false;
  copia_uscita.hidden = salva_uscita.hidden = false;
  in_vista();
  chiedi_sorgente();
  // The focus stays in the terminal: a key typed after the end starts nothing.
}

// The output of the run on screen, as the program wrote it: its standard output alone, tabs
// and all, without the lines typed, which only the terminal echoes. None where it was too long
// to keep.
function uscita_di(questa) {
  return questa.uscita === null ? null : new Blob(questa.uscita, { type: 'text/plain' });
}

function troppo_lunga() {
  mostra_stato('L\'output \u00e8 troppo lungo da copiare o da salvare (pi\u00f9 di 16 MiB)',
    'The output is too long to copy or to save (more than 16 MiB)');
}

function non_caricato(questa, perche) {
  finito(questa, 'Non \u00e8 stato possibile caricare il programma: ' + perche, 'The program could not be loaded: ' + perche);
}

// Queues output, or a step to take once what comes before it is drawn. Standard output's
// pieces carry the calls that start printing in them (origini), where from each piece's start.
function disegna(questa, voce, origini = null) {
  if (questa.finita)
    return;
  if (voce instanceof Uint8Array) {
    // The calls in order of where they start: each piece takes the next ones that start in it.
    let k = 0;
    for (let i = 0; i < voce.length; i += PEZZO) {
      const pezzo = voce.subarray(i, i + PEZZO);
      if (origini) {
        pezzo.origini = [];
        for (; k < origini.length && origini[k][0] < i + PEZZO; k++)
          pezzo.origini.push([origini[k][0] - i, origini[k][1], origini[k][2]]);
      }
      questa.coda.push(pezzo);
    }
  } else {
    questa.coda.push(voce);
  }
  if (!questa.disegnando)
    prossimo(questa);
}

function prossimo(questa) {
  const voce = questa.finita ? undefined : questa.coda.shift();
  questa.disegnando = voce !== undefined;
  if (voce === undefined)
    return;
  if (typeof voce === 'function') {
    voce();
    prossimo(questa);
    return;
  }
  if (voce.origini)
    questa.origini.uscita(voce, voce.origini);
  else
    questa.origini.altro(voce);
  terminale.write(voce, () => {
    if (corsa !== questa || questa.finita)
      return;
    questa.lavoratore.postMessage({ disegnati: voce.length });
    prossimo(questa);
  });
}

function avvia() {
  if (corsa)
    finito(corsa, '', '');
  nuovo_terminale();
  // The worker that anticipo.js started for this program, the first time, with what it has
  // said so far; a new one otherwise.
  const anticipo = window.anticipo?.nome === nome ? window.anticipo : null;
  window.anticipo = null;
  const questa = {
    lavoratore: anticipo ? anticipo.lavoratore : new Worker('lavoratore.js'),
    riga: '',
    coda: [],
    disegnando: false,
    finita: false,
    esempio: [],
    esempio_dato: false,
    inviato: '', // all that was sent to the program so far, for the link to this run
    ingresso_finito: false, // whether the input has ended, as Ctrl-D on an empty line ends it
    uscita: [], // the program's standard output, its bytes as written, while it fits in TENUTA
    tenuti: 0,
    origini: new Origini(RIGHE + TRATTENUTE), // the calls that printed each line on the terminal
  };
  corsa = questa;
  if (da_condividere) {
    questa.esempio = condiviso_finito ? [...condiviso, FINE] : [...condiviso];
    questa.esempio_dato = true;
    da_condividere = false;
  }
  aggiorna_collegamento(questa);
  questa.lavoratore.onmessage = (evento) => {
    if (corsa !== questa)
      return;
    const m = evento.data;
    if (m.bytes !== undefined) {
      if (m.fd === 1 && questa.uscita !== null) {
        questa.tenuti += m.bytes.length;
        if (questa.tenuti <= TENUTA)
          questa.uscita.push(m.bytes);
        else
          questa.uscita = null;
      }
      disegna(questa, m.bytes, m.fd === 1 ? m.origini : null);
    } else if (m.pronto) {
      mostra_stato('In esecuzione', 'Running');
      in_vista();
      esempio.hidden = quale_esempio.hidden = false;
    } else if (m.attende) {
      chiedi_sorgente();
      // The line is taken now, when the wait is told, not when it is drawn: a wait told
      // again before the drawing finds the list one line shorter.
      if (questa.esempio.length > 0) {
        const riga = questa.esempio.shift();
        disegna(questa, () => (riga === FINE ? finisci_ingresso(questa) : scrivi_riga(questa, riga)));
      }
    } else if (m.stato !== undefined) {
      // After the last output has been drawn; the status as a POSIX shell shows it, so that
      // exit(-1) is 255 here too.
      const s = m.stato & 0xff;
      disegna(questa, () => finito(questa, 'Finito, stato di uscita ' + s, 'Finished, exit status ' + s, s === 255));
    } else if (m.errore !== undefined) {
      non_caricato(questa, m.errore);
    }
  };
  questa.lavoratore.onerror = (evento) => {
    evento.preventDefault();
    if (corsa === questa)
      non_caricato(questa, evento.message || 'lavoratore.js');
  };
  if (!anticipo)
    questa.lavoratore.postMessage({ avvia: nome });
  mostra_stato('Caricamento\u2026', 'Loading');
  ferma.hidden = false;
  esempio.hidden = quale_esempio.hidden = true;
  ricomincia.hidden = true;
  copia_uscita.hidden = salva_uscita.hidden = true;
  terminale.focus();
  // What the early worker has said so far, once the page is as a new run has it.
  if (anticipo)
    for (const evento of anticipo.detti)
      (evento.type === 'error' ? questa.lavoratore.onerror : questa.lavoratore.onmessage)(evento);
}

// What the terminal shows of the keys typed: the lines it counts follow it.
function eco(questa, testo) {
  terminale.write(testo);
  questa.origini.altro(testo);
}

// Text given to the program as it stands, for the link to this run as well.
function invia(questa, testo) {
  questa.inviato += testo;
  aggiorna_collegamento(questa);
  questa.lavoratore.postMessage({ riga: codifica.encode(testo) });
}

// A line typed whole, as at a console, and given to the program.
function scrivi_riga(questa, testo) {
  if (questa.finita)
    return;
  eco(questa, testo + '\r\n');
  invia(questa, questa.riga + testo + '\n');
  questa.riga = '';
}

// The end of the input, as Ctrl-D on an empty line gives it.
function finisci_ingresso(questa) {
  if (questa.finita)
    return;
  questa.ingresso_finito = true;
  aggiorna_collegamento(questa);
  questa.lavoratore.postMessage({ fine: true });
}

// The address of the run on screen: the program, what was sent to it so far, and the end of
// its input where it has ended.
function aggiorna_collegamento(questa) {
  collegamento.href = indirizzo_di(nome, questa.inviato, questa.ingresso_finito);
}

// The line discipline of a console: nothing reaches the program before Enter.
function battute(dati) {
  const questa = corsa;
  if (!questa || questa.finita || dati.startsWith('\x1b'))
    return; // arrows and other keys that send sequences edit nothing here
  for (let c of dati) {
    if (questa.finita)
      return;
    if (c === '\t')
      c = ' ';
    if (c === '\r') {
      scrivi_riga(questa, '');
    } else if (c === '\x7f' || c === '\b') {
      if (questa.riga.length > 0) {
        questa.riga = questa.riga.slice(0, -1);
        eco(questa, '\b \b');
      }
    } else if (c === '\x15') {
      // Ctrl-U: the line being typed goes.
      eco(questa, '\b \b'.repeat(questa.riga.length));
      questa.riga = '';
    } else if (c === '\x03') {
      // Ctrl-C: the interrupt of a console, which ends the run.
      eco(questa, '^C\r\n');
      finito(questa, 'Interrotto con Ctrl+C', 'Interrupted with Ctrl+C');
    } else if (c === '\x04') {
      // Ctrl-D: what is typed goes as it is; on an empty line, the input ends.
      if (questa.riga.length > 0)
        invia(questa, questa.riga);
      else
        finisci_ingresso(questa);
      questa.riga = '';
    } else if (battibile(c) === c) {
      questa.riga += c;
      eco(questa, c);
    }
  }
}

ferma.addEventListener('click', () => {
  if (corsa && !corsa.finita)
    finito(corsa, 'Fermato', 'Stopped');
  terminale.focus();
});
ricomincia.addEventListener('click', avvia);
copia_uscita.addEventListener('click', async () => {
  const testo = corsa && uscita_di(corsa);
  if (testo)
    copia_testo(await testo.text());
  else if (corsa)
    troppo_lunga();
  terminale.focus();
});
salva_uscita.addEventListener('click', () => {
  const testo = corsa && uscita_di(corsa);
  if (!testo) {
    if (corsa)
      troppo_lunga();
    return;
  }
  const scarica = document.createElement('a');
  scarica.href = URL.createObjectURL(testo);
  scarica.download = nome + '.txt';
  document.body.append(scarica);
  scarica.click();
  scarica.remove();
  setTimeout(() => URL.revokeObjectURL(scarica.href), 60000);
});
// The example, a line at each prompt, as if typed there.
// Once a run: a second press, however soon, would type the lines again at prompts that the
// first press's lines are meant for.
esempio.addEventListener('click', () => {
  if (corsa && !corsa.finita && !corsa.esempio_dato) {
    corsa.esempio_dato = true;
    corsa.esempio = [...PROGRAMMI[nome].esempi[quale_esempio.selectedIndex][1]];
    corsa.lavoratore.postMessage({ attendi: true });
  }
  terminale.focus();
});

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
  });
}

// A click or a tap on a line of the terminal marks, in the source, the lines of code that
// printed it; a drag that selects text marks nothing.
scatola.addEventListener('click', (evento) => {
  const questa = corsa;
  const schermo = scatola.querySelector('.xterm-screen');
  if (!questa || !schermo || !sorgente || terminale.hasSelection())
    return;
  const dove = schermo.getBoundingClientRect();
  const fila = Math.floor((evento.clientY - dove.top) / (dove.height / terminale.rows));
  if (fila < 0 || fila >= terminale.rows)
    return;
  // Once the terminal has taken in all that it was handed, which the count of lines follows.
  terminale.write('', () => {
    if (corsa !== questa)
      return;
    const origini = questa.origini.di(numero_di_riga(terminale.buffer.active.viewportY + fila, questa.origini));
    sorgente.then((m) => m.segna(origini), () => {});
  });
});

// The line, counted from the run's first, that row i of the terminal's buffer shows: counted
// back from the cursor's row, which shows the line being written, the last, one line for each
// row that starts one, as a row that a long line wraps into does not. None below the cursor.
function numero_di_riga(i, origini) {
  const buffer = terminale.buffer.active;
  const cursore = buffer.baseY + buffer.cursorY;
  if (i > cursore)
    return -1;
  let n = origini.numero;
  for (let k = cursore; k > i; k--)
    if (!buffer.getLine(k).isWrapped)
      n--;
  return n;
}

avvia();
