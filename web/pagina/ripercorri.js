// A run stepped through once it has ended, a call at a time in the order the program made
// them (passi.js keeps them): each step marks the call's line of code, says what the call
// printed, shows the output up to it and hides the rest, and for a chart row explains it.
// Indietro and Avanti move back and forward; so do ← and → at the terminal. The terminal
// shows the step too, the call's output framed and what came after it veiled (velo.js).
import { Velo } from './velo.js';

// A text as C writes it in a literal, so that the tabs and line breaks that a call printed
// show as its format has them.
function letterale(testo) {
  return '"' + testo.replace(/[\\"]/g, '\\$&').replace(/\n/g, '\\n').replace(/\t/g, '\\t') + '"';
}

const frase = (elemento, italiano, inglese) => window.in_due_lingue(elemento, italiano, inglese);

export class Ripercorri {
  // pulsanti: [Indietro, Avanti]; sezione: where a step shows, with #passo-titolo,
  // #passo-inizio, #passo-chiamata and #passo-uscita; segna(origini) marks lines of code;
  // riga(file, line) gives the promise of a line of code's text; spiega(report) explains a
  // chart row, or with null hides the explanation; terminale() and fila(n) are the terminal
  // on screen and velo.js's row of a line; mostrato() is told once a step is shown.
  constructor({ pulsanti, sezione, segna, riga, spiega, terminale, fila, mostrato }) {
    this.pulsanti = pulsanti;
    this.sezione = sezione;
    this.segna = segna;
    this.riga = riga;
    this.spiega = spiega;
    this.terminale = terminale;
    this.fila = fila;
    this.mostrato = mostrato;
    this.velo = null; // over the terminal of the run stepped through
    this.raccontati = 0; // steps told, so that a line of code that comes late goes to its own
    this.titolo = sezione.querySelector('#passo-titolo');
    this.inizio = sezione.querySelector('#passo-inizio');
    this.chiamata = sezione.querySelector('#passo-chiamata');
    this.uscita = sezione.querySelector('#passo-uscita');
    // Outside the section, which is hidden between runs, so that a screen reader has it.
    this.detto = document.getElementById('passo-detto');
    const [indietro, avanti] = pulsanti;
    indietro.addEventListener('click', () => this.muovi(-1));
    avanti.addEventListener('click', () => this.muovi(1));
    this.azzera();
  }

  // A new run: nothing to step through until it ends.
  azzera() {
    this.passi = null;
    this.pezzi = null; // an element for each call, built at the first step
    this.attuale = -1;
    this.sezione.hidden = true;
    this.detto.replaceChildren();
    for (const pulsante of this.pulsanti)
      pulsante.hidden = true;
    this.velo?.chiudi();
    this.velo = null;
  }

  // The run has ended: its calls, if it made any, can be stepped through.
  pronti(passi) {
    this.azzera();
    this.passi = passi;
    for (const pulsante of this.pulsanti)
      pulsante.hidden = passi.chiamate.length === 0;
  }

  // ← and → at the terminal, once the run has ended; true for a key that is not theirs.
  tasto(evento) {
    const verso = { ArrowLeft: -1, ArrowRight: 1 }[evento.key];
    if (!this.passi || this.passi.chiamate.length === 0 || verso === undefined || evento.ctrlKey || evento.altKey || evento.metaKey)
      return true;
    if (evento.type === 'keydown')
      this.muovi(verso);
    return false;
  }

  // By one call, forward or back; from none, forward starts at the first, back at the last.
  muovi(verso) {
    const chiamate = this.passi?.chiamate ?? [];
    if (chiamate.length === 0)
      return;
    if (this.pezzi === null)
      this.costruisci();
    const prima = this.attuale;
    const dopo = prima < 0 ? (verso > 0 ? 0 : chiamate.length - 1) : Math.min(Math.max(prima + verso, 0), chiamate.length - 1);
    this.mostra_fino_a(prima, dopo);
    this.attuale = dopo;
    this.racconta(chiamate[dopo], dopo);
  }

  // The output of every call kept, each in an element of its own, all hidden to begin with.
  costruisci() {
    this.pezzi = this.passi.chiamate.map(({ prima, testo }) => {
      const pezzo = document.createElement('span');
      pezzo.className = 'dopo';
      const stampato = document.createElement('span');
      stampato.className = 'stampato';
      stampato.textContent = testo;
      pezzo.append(prima, stampato);
      return pezzo;
    });
    this.uscita.replaceChildren(...this.pezzi);
    this.sezione.hidden = false;
    this.velo = new Velo(this.terminale(), this.fila);
  }

  // Shows the output up to call dopo, where call prima was the last shown: only the calls
  // between the two change.
  mostra_fino_a(prima, dopo) {
    if (prima >= 0)
      this.pezzi[prima].lastChild.classList.remove('attuale');
    for (let k = prima + 1; k <= dopo; k++)
      this.pezzi[k].classList.remove('dopo');
    for (let k = Math.max(prima, 0); k > dopo; k--)
      this.pezzi[k].classList.add('dopo');
    this.pezzi[dopo].lastChild.classList.add('attuale');
    this.uscita.scrollTop = this.uscita.scrollHeight;
  }

  // Which call this is, counted from the run's first, where it is in the code, what it
  // printed; and its line of code marked, its chart row explained.
  racconta({ file, riga, spiegazione, testo, da, a }, k) {
    const { tolte, chiamate } = this.passi;
    const nome = file.split('/').pop();
    this.titolo.replaceChildren();
    frase(this.titolo, `Chiamata ${tolte + k + 1} di ${tolte + chiamate.length}`, `Call ${tolte + k + 1} of ${tolte + chiamate.length}`);
    this.inizio.replaceChildren();
    this.inizio.hidden = tolte === 0;
    if (tolte > 0)
      frase(this.inizio, `Le prime ${tolte} chiamate non sono pi\u00f9 conservate: si parte dalla chiamata ${tolte + 1}.`,
        `The first ${tolte} calls are no longer kept: the steps start at call ${tolte + 1}.`);
    // The call as the code has it, once its text is there, and what it printed.
    this.chiamata.replaceChildren();
    const chiamata = document.createElement('code');
    chiamata.className = 'chiamata';
    const stampato = document.createElement('code');
    stampato.className = 'stampato';
    stampato.textContent = letterale(testo);
    frase(this.chiamata, `La chiamata alla riga ${riga} di ${nome}`, `The call on line ${riga} of ${nome}`);
    this.chiamata.append(document.createElement('br'), chiamata, document.createElement('br'));
    frase(this.chiamata, 'ha stampato', 'printed');
    this.chiamata.append(document.createElement('br'), stampato);
    const questo = ++this.raccontati;
    this.riga(file, riga).then((codice) => {
      if (questo === this.raccontati) {
        chiamata.textContent = codice ?? '';
        this.mostrato();
      }
    });
    this.segna([[file, riga]]);
    this.spiega(spiegazione);
    this.velo.mostra(da, a);
    this.mostrato();
    // One short sentence for a screen reader: which call, and where; the rest on demand.
    this.detto.replaceChildren();
    frase(this.detto, `Chiamata ${tolte + k + 1} di ${tolte + chiamate.length}, riga ${riga} di ${nome}.`,
      `Call ${tolte + k + 1} of ${tolte + chiamate.length}, line ${riga} of ${nome}.`);
  }
}
