// The calls of a run in the order the program made them, each with what it printed, to step
// through once the run has ended. The page is told the place of each call that prints as its
// output starts (origini.js reads the same places), and a chart row's call what the row was
// drawn from; and of each call into the chart module that prints nothing, leggi's and
// allarga's, where the output then stands, with the values it read or changed (fatto). Each
// call comes with its values exactly too (esatti, as colla.js has them). What comes between
// two calls that the program did not print, the lines given to it as typed and standard
// error, goes with the call after it. Only the last calls are kept, at least limite of them,
// so that a long run holds no more than a short one; tolte counts those let go, and numero
// counts each call from the run's first. Each call also knows where its output stands on the
// terminal, from da to a: [line, column], the line counted from the run's first, the column
// as tabs every eight columns leave it, counted through all that the terminal is handed, in
// the order it is handed it: standard output and error as each is drawn, the keys' echo as
// typed. A call's place starts past the line breaks that its output starts with (inizio is
// where the output starts). And each call knows how many calls its line of code made before
// it (volta), and the run keeps the number of each line's first call (prime), so that a
// loop's turns can be counted however many calls were let go.
const ALTRO = 1 << 16;
// A call's line of code, as a key.
const dove_nel_codice = ({ file, riga }) => `${file}:${riga}`;

export class Passi {
  constructor(limite) {
    this.limite = limite;
    this.chiamate = []; // {numero, volta, file, riga, spiegazione, fatto, esatti, prima, testo, inizio, da, a}
    this.stampa = null; // the last call that prints, whose output the next bytes continue
    this.tolte = 0;
    this.fatte = new Map(); // the last call of each line of code that prints nothing, kept or not
    this.volte = new Map(); // the calls of each line of code
    this.prime = new Map(); // the number of each line of code's first call
    this.dove = [0, 0]; // where the next character goes on the terminal
    this.altro_in_attesa = ''; // shown since the last call, for the next one
    this.decodifica = new TextDecoder();
    this.decodifica_altro = new TextDecoder();
  }

  // Bytes of standard output, with the calls that start printing in them (origini, as
  // colla.js makes them).
  uscita(bytes, origini) {
    let da = 0;
    for (const [dove, file, riga, spiegazione, fatto, esatti] of origini) {
      this.continua(bytes.subarray(da, dove));
      const numero = this.tolte + this.chiamate.length + 1;
      const chiave = dove_nel_codice({ file, riga });
      const volta = this.volte.get(chiave) ?? 0;
      const chiamata = { numero, volta, file, riga, spiegazione: spiegazione ?? null, fatto: fatto ?? null,
        esatti: esatti ?? null, prima: this.altro_in_attesa, testo: '', inizio: [...this.dove], da: [...this.dove], a: [...this.dove] };
      this.chiamate.push(chiamata);
      this.volte.set(chiave, volta + 1);
      if (volta === 0)
        this.prime.set(chiave, numero);
      if (fatto === undefined)
        this.stampa = chiamata;
      else
        this.fatte.set(dove_nel_codice(chiamata), chiamata);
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

  // The number of the first call that line riga of file made, kept or not; Infinity where it
  // made none.
  primo_da(file, riga) {
    return this.prime.get(dove_nel_codice({ file, riga })) ?? Infinity;
  }

  // Whether a call printed on the line counted n from the run's first: its output starts there
  // or before, and ends past the line's start.
  sulla_riga({ da, a }, n) {
    return da[0] <= n && (n < a[0] || (n === a[0] && a[1] > 0));
  }

  // The calls that explain the line counted n from the run's first: those kept that printed
  // it, up to the call fino (all of them with none), and before them the last call of each
  // line of code that prints nothing, kept or not, in the order made; null where no call
  // kept printed there.
  della_riga(n, fino = null) {
    const ultima = fino === null ? this.chiamate.length - 1 : this.chiamate.indexOf(fino);
    const righe = this.chiamate.filter((c, k) => k <= ultima && c.fatto === null && this.sulla_riga(c, n));
    if (righe.length === 0)
      return null;
    return { righe, prima: this.fatte_prima(righe[0].numero) };
  }

  // The last call of each line of code that prints nothing made before the call counted
  // numero from the run's first: among those kept, else its last of all, where that came
  // before; in the order made.
  fatte_prima(numero) {
    const viste = new Map();
    for (let k = Math.min(numero - 1 - this.tolte, this.chiamate.length) - 1; k >= 0; k--) {
      const chiamata = this.chiamate[k];
      if (chiamata.fatto !== null && !viste.has(dove_nel_codice(chiamata)))
        viste.set(dove_nel_codice(chiamata), chiamata);
    }
    for (const [dove, chiamata] of this.fatte)
      if (!viste.has(dove) && chiamata.numero < numero)
        viste.set(dove, chiamata);
    return [...viste.values()].sort((a, b) => a.numero - b.numero);
  }

  // Text that the program did not print to its standard output: a line given to it, or bytes
  // of standard error. Its end alone, past ALTRO characters.
  altro(testo) {
    const errore = typeof testo !== 'string';
    if (errore)
      testo = this.decodifica_altro.decode(testo, { stream: true });
    this.altro_in_attesa = (this.altro_in_attesa + testo).slice(-ALTRO);
    if (errore)
      this.avanza(testo);
  }

  // What the terminal shows of the keys typed, as it shows it.
  eco(testo) {
    this.avanza(testo);
  }

  // The bytes of the call printing now; none before the first call, which a run never has.
  continua(bytes) {
    const testo = this.decodifica.decode(bytes, { stream: true });
    const ultima = this.stampa;
    this.avanza(testo);
    if (ultima && testo !== '') {
      ultima.testo += testo;
      ultima.a = [...this.dove];
      // Its place starts past the line breaks it starts with, where its first text shows.
      const a_capo = ultima.testo.match(/^\n*/)[0].length;
      if (a_capo > 0)
        ultima.da = [ultima.inizio[0] + a_capo, 0];
    }
  }

  // Past a text as the terminal shows it, whose line breaks start lines at their first column.
  avanza(testo) {
    for (const c of testo) {
      if (c === '\n')
        this.dove = [this.dove[0] + 1, 0];
      else if (c === '\r')
        this.dove[1] = 0;
      else if (c === '\b')
        this.dove[1] = Math.max(this.dove[1] - 1, 0);
      else
        this.dove[1] += c === '\t' ? 8 - (this.dove[1] % 8) : 1;
    }
  }
}
