// One run of one program: its worker, its terminal, its line discipline, and the queue of
// what is still to be drawn. Nothing of a run acts after it has ended: its worker is ended,
// its queue emptied, and every message or callback that comes later finds it ended.
//
// The worker (the program's script, which ends with lavoratore.js, where what it sends is
// told) and the page tell the messages apart by a kind, tipo. The page sends 'avvia' {nome}
// once (anticipo.js, for the first run, with wasm, the module's bytes, where it has them
// already), 'riga' {byte} for what is given to the program, 'fine' for the end of the input,
// 'disegnati' {n} once n bytes of output are drawn, and 'chiedi_attesa' to learn whether the
// program waits for a line.
import { Disciplina } from './disciplina.js';
import { indirizzo_di } from './indirizzo.js';
import { Origini } from './origini.js';
import { Passi } from './passi.js';

// Output is handed to the terminal a piece at a time, each once the one before is drawn, so
// that Stop leaves at most one piece to draw.
const PEZZO = 4096;
// The program's standard output is kept for copying up to this size; a longer one is not.
const TENUTA = 16 << 20;
// The end of the input, where a run's lines to type have it.
export const FINE = Symbol('fine');

const codifica = new TextEncoder();

export class Corsa {
  // nome: the program; lavoratore: its worker, new or started early; terminale: a terminal
  // of the run's own, keeping tenute lines; passi: how many calls, at least, to keep to step
  // through; vista: what the page shows of the run, with
  // stato(it, en, spiegazione), pronta(), attende(), finita(), collegamento(address, cut).
  constructor({ nome, lavoratore, terminale, tenute, passi, vista }) {
    this.nome = nome;
    this.lavoratore = lavoratore;
    this.terminale = terminale;
    this.vista = vista;
    this.coda = []; // records to draw or to act on, in order: {tipo, ...}
    this.disegnando = false;
    this.finita = false;
    this.da_battere = []; // lines to type at the next prompts, and FINE
    this.esempio_dato = false;
    this.inviato = ''; // all that was sent to the program, for the link to this run
    this.ingresso_finito = false;
    this.passo = null; // the step on screen, once the run has ended, for the link
    this.uscita = []; // standard output as written, while it fits in TENUTA; null past it
    this.tenuti = 0;
    this.origini = new Origini(tenute); // the calls that printed each line on the terminal
    this.passi = new Passi(passi); // the calls in order, to step through
    this.disciplina = new Disciplina({
      eco: (testo) => this.eco(testo),
      invia: (testo) => this.invia(testo),
      fine: () => this.finisci_ingresso(),
      interrompi: () => this.finisci('Interrotto con Ctrl+C', 'Interrupted with Ctrl+C'),
    });
    lavoratore.onmessage = (evento) => this.ricevi(evento.data);
    lavoratore.onerror = (evento) => {
      evento.preventDefault();
      this.non_caricato(evento.message || this.nome + '.js');
    };
    this.aggiorna_collegamento();
  }

  avvia() {
    this.manda({ tipo: 'avvia', nome: this.nome });
  }

  // Lines to type, one at each prompt as it comes, as if typed there; FINE ends the input.
  battere(righe) {
    this.da_battere = [...righe];
    this.esempio_dato = true;
  }

  // The same, for an example: once a run, asked of a program that may wait already.
  esempio(righe) {
    if (this.finita || this.esempio_dato)
      return;
    this.battere(righe);
    this.manda({ tipo: 'chiedi_attesa' });
  }

  manda(messaggio) {
    if (!this.finita)
      this.lavoratore.postMessage(messaggio);
  }

  ricevi(m) {
    if (this.finita)
      return;
    switch (m.tipo) {
    case 'uscita':
      if (m.fd === 1)
        this.tieni(m.byte);
      this.accoda_uscita(m.byte, m.fd === 1 ? m.origini : null);
      break;
    case 'pronto':
      this.vista.pronta();
      break;
    case 'attende':
      this.vista.attende();
      // The line is taken now, when the wait is told, not when it is drawn: a wait told
      // again before the drawing finds the list one line shorter.
      if (this.da_battere.length > 0) {
        const riga = this.da_battere.shift();
        this.accoda(riga === FINE ? { tipo: 'fine' } : { tipo: 'riga', testo: riga });
      }
      break;
    case 'stato':
      this.accoda({ tipo: 'stato', stato: m.stato });
      break;
    case 'errore':
      this.non_caricato(m.testo);
      break;
    }
  }

  tieni(byte) {
    if (this.uscita === null)
      return;
    this.tenuti += byte.length;
    if (this.tenuti <= TENUTA)
      this.uscita.push(byte);
    else
      this.uscita = null;
  }

  // Standard output's bytes go in pieces, each with the calls that start printing in it,
  // where from the piece's start.
  accoda_uscita(byte, origini) {
    let k = 0;
    for (let i = 0; i < byte.length; i += PEZZO) {
      const pezzo = { tipo: 'byte', byte: byte.subarray(i, i + PEZZO), origini: null };
      if (origini) {
        pezzo.origini = [];
        for (; k < origini.length && origini[k][0] < i + PEZZO; k++)
          pezzo.origini.push([origini[k][0] - i, ...origini[k].slice(1)]);
      }
      this.accoda(pezzo);
    }
  }

  accoda(record) {
    if (this.finita)
      return;
    this.coda.push(record);
    if (!this.disegnando)
      this.prossimo();
  }

  // The next record: bytes drawn, and told to the worker once the terminal has drawn them;
  // a line typed, the end of the input, or the exit status, once all before it is drawn.
  prossimo() {
    const record = this.finita ? undefined : this.coda.shift();
    this.disegnando = record !== undefined;
    if (record === undefined)
      return;
    switch (record.tipo) {
    case 'byte':
      if (record.origini) {
        this.origini.uscita(record.byte, record.origini);
        this.passi.uscita(record.byte, record.origini);
      } else {
        this.origini.altro(record.byte);
        this.passi.altro(record.byte);
      }
      this.terminale.write(record.byte, () => {
        if (this.finita)
          return;
        this.manda({ tipo: 'disegnati', n: record.byte.length });
        this.prossimo();
      });
      return;
    case 'riga':
      this.disciplina.linea(record.testo);
      break;
    case 'fine':
      this.finisci_ingresso();
      break;
    case 'stato': {
      // The status as a POSIX shell shows it, so that exit(-1) is 255 here too.
      const s = record.stato & 0xff;
      this.finisci('Terminato, stato di uscita ' + s, 'Finished, exit status ' + s, s === 255);
      break;
    }
    }
    this.prossimo();
  }

  // What the terminal shows of the keys typed: the lines it counts follow it.
  eco(testo) {
    this.terminale.write(testo);
    this.origini.altro(testo);
    this.passi.eco(testo);
  }

  // Text given to the program as it stands.
  invia(testo) {
    this.inviato += testo;
    this.passi.altro(testo);
    this.aggiorna_collegamento();
    this.manda({ tipo: 'riga', byte: codifica.encode(testo) });
  }

  // The end of the input, as Ctrl+D on an empty line gives it.
  finisci_ingresso() {
    if (this.finita)
      return;
    this.ingresso_finito = true;
    this.aggiorna_collegamento();
    this.manda({ tipo: 'fine' });
  }

  aggiorna_collegamento() {
    const { indirizzo, tagliato } = indirizzo_di(this.nome, this.inviato, this.ingresso_finito, this.passo);
    this.vista.collegamento(indirizzo, tagliato);
  }

  // The step of call n, counted from the run's first, is on screen: the link leads there.
  al_passo(n) {
    this.passo = n;
    this.aggiorna_collegamento();
  }

  // The output as the program wrote it: its standard output alone, tabs and all, without the
  // lines typed, which only the terminal echoes. None where it was too long to keep.
  testo_uscita() {
    return this.uscita === null ? null : new Blob(this.uscita, { type: 'text/plain' });
  }

  non_caricato(perche) {
    this.finisci(`Non \u00e8 stato possibile caricare il programma (dettaglio: ${perche}).`,
      `The program could not be loaded (detail: ${perche}).`);
  }

  finisci(italiano, inglese, spiegazione = false) {
    if (this.finita)
      return;
    this.finita = true;
    this.disciplina.chiudi();
    this.lavoratore.terminate();
    this.coda = [];
    this.vista.stato(italiano, inglese, spiegazione);
    this.vista.finita();
  }
}
