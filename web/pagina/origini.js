// Which calls in the source printed each line of the terminal. The program's standard output
// comes with the place of every call that printed it, from the byte where its output starts;
// a line's calls are those whose bytes it shows, and for a line of no bytes of its own, the
// call that printed the line break. What is typed and echoed, and standard error, has none.
// A chart row's call carries what the row was drawn from, as the chart module tells it: the
// line that shows the row's bytes keeps it. Lines are counted as the terminal is handed them;
// only the last ones that it can still show are kept, so that a long run holds no more than
// a short one.
export class Origini {
  constructor(tenute) {
    this.tenute = tenute;
    this.numero = 0; // the line being written, counted from the run's first
    this.attuale = [];
    this.righe = new Map();
    this.spiegazione = null; // what the line being written was drawn from, if a chart row
    this.spiegazioni = new Map();
    this.attiva = null; // the call whose output the next byte continues
  }

  // Bytes of standard output, with the calls that start printing in them (origini, as
  // colla.js makes them); a call that printed nothing has no line.
  uscita(bytes, tutte) {
    const origini = tutte.filter((o) => o[4] === undefined);
    let k = 0;
    for (let inizio = 0; ;) {
      const a_capo = bytes.indexOf(10, inizio);
      const fine = a_capo < 0 ? bytes.length : a_capo;
      while (k < origini.length && origini[k][0] <= inizio)
        this.attiva = origini[k++];
      if (fine > inizio)
        this.mostra(this.attiva);
      while (k < origini.length && origini[k][0] < fine)
        this.mostra(this.attiva = origini[k++]);
      if (a_capo < 0)
        break;
      while (k < origini.length && origini[k][0] <= fine)
        this.attiva = origini[k++];
      this.a_capo(this.attiva);
      inizio = fine + 1;
    }
  }

  // Text or bytes that are not standard output, the line breaks in them.
  altro(testo) {
    const a_capo = typeof testo === 'string' ? '\n' : 10;
    for (let i = testo.indexOf(a_capo); i >= 0; i = testo.indexOf(a_capo, i + 1))
      this.a_capo(null);
  }

  // The calls of the line counted n from the run's first: [file, line] each.
  di(n) {
    return n === this.numero ? this.attuale : this.righe.get(n) ?? [];
  }

  // The line, counted from the run's first, that row i of the terminal's buffer shows: counted
  // back from the cursor's row, which shows the line being written, the last, one line for
  // each row that starts one, as a row that a long line wraps into does not. None below the
  // cursor.
  riga_del_buffer(buffer, i) {
    const cursore = buffer.baseY + buffer.cursorY;
    if (i > cursore)
      return -1;
    let n = this.numero;
    for (let k = cursore; k > i; k--)
      if (!buffer.getLine(k).isWrapped)
        n--;
    return n;
  }

  // The row of the terminal's buffer where the line counted n from the run's first starts, as
  // riga_del_buffer counts; -1 where the buffer no longer holds it.
  fila_di(buffer, n) {
    let m = this.numero;
    for (let i = buffer.baseY + buffer.cursorY; i >= 0 && m >= n; i--) {
      const spezzata = buffer.getLine(i).isWrapped;
      if (m === n && !spezzata)
        return i;
      if (!spezzata)
        m--;
    }
    return -1;
  }

  // What the line counted n was drawn from, where it is a chart row; null elsewhere.
  spiegazione_di(n) {
    return (n === this.numero ? this.spiegazione : this.spiegazioni.get(n)) ?? null;
  }

  // A call whose bytes the line shows.
  mostra(origine) {
    this.aggiungi(origine);
    if (origine?.[3] !== undefined)
      this.spiegazione = origine[3];
  }

  aggiungi(origine) {
    if (origine && !this.attuale.some(([file, riga]) => file === origine[1] && riga === origine[2]))
      this.attuale.push([origine[1], origine[2]]);
  }

  a_capo(origine) {
    if (this.attuale.length === 0)
      this.aggiungi(origine);
    this.righe.set(this.numero, this.attuale);
    this.righe.delete(this.numero - this.tenute);
    if (this.spiegazione !== null)
      this.spiegazioni.set(this.numero, this.spiegazione);
    this.spiegazioni.delete(this.numero - this.tenute);
    this.numero++;
    this.attuale = [];
    this.spiegazione = null;
  }
}
