// The page: a terminal in which one program runs, ostrel unless the address asks for vandry.
// The terminal edits the line being typed as a console does (echo, Backspace) and hands it to
// the program at Enter; Ctrl-D on an empty line ends the input. The program runs in a Web
// Worker (lavoratore.js), so Stop can end it whatever it is doing.
import { Terminal } from './xterm/xterm.esm.js';

const nome = new URLSearchParams(location.search).get('programma') === 'vandry' ? 'vandry' : 'ostrel';
document.getElementById(nome).classList.add('attivo');
document.title = nome + ' \u00b7 Funzioni';

const ferma = document.getElementById('ferma');
const ricomincia = document.getElementById('ricomincia');
const stato = document.getElementById('stato');

// 100 columns hold every line of both programs; the scrollback is bounded, so a long run
// keeps its last lines only.
const terminale = new Terminal({
  cols: 100,
  rows: 32,
  scrollback: 5000,
  convertEol: true,
  screenReaderMode: true,
});
terminale.open(document.getElementById('terminale'));

const codifica = new TextEncoder();
let lavoratore = null;
let riga = '';

function mostra_stato(italiano, inglese) {
  stato.innerHTML = '';
  stato.append(italiano + ' ');
  const en = document.createElement('span');
  en.className = 'en';
  en.lang = 'en';
  en.textContent = inglese;
  stato.append(en);
}

function finito(italiano, inglese) {
  lavoratore.terminate();
  lavoratore = null;
  mostra_stato(italiano, inglese);
  ferma.hidden = true;
  ricomincia.hidden = false;
  ricomincia.focus();
}

function avvia() {
  terminale.reset();
  riga = '';
  lavoratore = new Worker('lavoratore.js');
  lavoratore.onmessage = (evento) => {
    const m = evento.data;
    if (m.bytes !== undefined) {
      const n = m.bytes.length;
      terminale.write(m.bytes, () => lavoratore && lavoratore.postMessage({ disegnati: n }));
    } else if (m.stato !== undefined) {
      // After the last output has been drawn; the status as a POSIX shell shows it, so that
      // exit(-1) is 255 here too.
      const s = m.stato & 0xff;
      terminale.write('', () => finito('Finito, stato di uscita ' + s, 'Finished, exit status ' + s));
    }
  };
  lavoratore.postMessage({ avvia: nome });
  mostra_stato('In esecuzione', 'Running');
  ferma.hidden = false;
  ricomincia.hidden = true;
  terminale.focus();
}

// The line discipline of a console: nothing reaches the program before Enter.
terminale.onData((dati) => {
  if (!lavoratore || dati.startsWith('\x1b'))
    return; // arrows and other keys that send sequences edit nothing here
  for (const c of dati) {
    if (c === '\r') {
      terminale.write('\r\n');
      lavoratore.postMessage({ riga: codifica.encode(riga + '\n') });
      riga = '';
    } else if (c === '\x7f' || c === '\b') {
      if (riga.length > 0) {
        riga = riga.slice(0, -1);
        terminale.write('\b \b');
      }
    } else if (c === '\x04') {
      // Ctrl-D: what is typed goes as it is; on an empty line, the input ends.
      if (riga.length > 0)
        lavoratore.postMessage({ riga: codifica.encode(riga) });
      else
        lavoratore.postMessage({ fine: true });
      riga = '';
    } else if (c >= ' ') {
      riga += c;
      terminale.write(c);
    }
  }
});

ferma.addEventListener('click', () => {
  if (lavoratore)
    finito('Fermato', 'Stopped');
});
ricomincia.addEventListener('click', avvia);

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

avvia();
