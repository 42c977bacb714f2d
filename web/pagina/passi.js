// The calls of a run in the order the program made them, each with what it printed, to step
// through once the run has ended. A call is one that printed: the page is told the place of
// each as its output starts (origini.js reads the same places), and a chart row's call what
// the row was drawn from. What comes between two calls that the program did not print, the
// lines given to it as typed and standard error, goes with the call after it. Only the last calls
// are kept, at least limite of them, so that a long run holds no more than a short one;
// tolte counts those let go.
const ALTRO = 1 << 16;

export class Passi {
  constructor(limite) {
    this.limite = limite;
    this.chiamate = []; // {file, riga, spiegazione, prima, testo}
    this.tolte = 0;
    this.altro_in_attesa = ''; // shown since the last call, for the next one
    this.decodifica = new TextDecoder();
    this.decodifica_altro = new TextDecoder();
  }

  // Bytes of standard output, with the calls that start printing in them (origini, as
  // colla.js makes them).
  uscita(bytes, origini) {
    let da = 0;
    for (const [dove, file, riga, spiegazione] of origini) {
      this.continua(bytes.subarray(da, dove));
      this.chiamate.push({ file, riga, spiegazione: spiegazione ?? null, prima: this.altro_in_attesa, testo: '' });
      this.altro_in_attesa = '';
      da = dove;
    }
    this.continua(bytes.subarray(da));
    // Let go in a batch, so that a long run does not move the whole list at every call.
    if (this.chiamate.length >= 2 * this.limite) {
      const via = this.chiamate.length - this.limite;
      this.chiamate.splice(0, via);
      this.tolte += via;
    }
  }

  // Text that the program did not print to its standard output: a line given to it, or bytes
  // of standard error. Its end alone, past ALTRO characters.
  altro(testo) {
    if (typeof testo !== 'string')
      testo = this.decodifica_altro.decode(testo, { stream: true });
    this.altro_in_attesa = (this.altro_in_attesa + testo).slice(-ALTRO);
  }

  // The bytes of the call printing now; none before the first call, which a run never has.
  continua(bytes) {
    const testo = this.decodifica.decode(bytes, { stream: true });
    const ultima = this.chiamate[this.chiamate.length - 1];
    if (ultima)
      ultima.testo += testo;
  }
}
