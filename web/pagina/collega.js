// The link from the terminal's output to the code beside it. A click or a tap on a line of
// the terminal marks, in the source, the lines of code that printed it, and for a chart row
// explains it under the terminal (spiegazione.js); F2 does the same for the line of the
// selection's start, or with none the cursor's. Once a run has ended, Indietro and Avanti,
// and ← and → at the terminal, step through it (ripercorri.js). The explanation and the step
// come once first asked for.
export class Collega {
  // nome: the program; scatola: the terminal's box; terminale(), corsa(): the terminal and the
  // run on screen; sorgente(): the promise of the source view's module, null until asked for.
  constructor({ nome, scatola, terminale, corsa, sorgente }) {
    this.nome = nome;
    this.terminale = terminale;
    this.corsa = corsa;
    this.sorgente = sorgente;
    this.spiegazione = document.getElementById('spiegazione');
    this.spiegate = 0;
    this.segnate = 0; // lines asked to be marked: the last asked wins over one still on its way
    this.ripercorri = null;
    // A drag that selects text marks nothing. A second tap soon after the first, which the
    // terminal takes for a double click and so selects a word, is a tap all the same: it
    // marks its own line.
    let premuto = null; // where the pointer went down
    scatola.addEventListener('pointerdown', (evento) => { premuto = [evento.clientX, evento.clientY]; }, true);
    scatola.addEventListener('click', (evento) => {
      const schermo = scatola.querySelector('.xterm-screen');
      const trascinato = premuto !== null && Math.hypot(evento.clientX - premuto[0], evento.clientY - premuto[1]) > 4;
      if (!this.corsa() || !schermo || trascinato)
        return;
      const dove = schermo.getBoundingClientRect();
      const fila = Math.floor((evento.clientY - dove.top) / (dove.height / this.terminale().rows));
      if (fila >= 0 && fila < this.terminale().rows)
        this.segna_riga(() => this.terminale().buffer.active.viewportY + fila);
    });
  }

  // A new run: nothing explained, nothing to step through until it ends.
  nuova() {
    this.spiega(null);
    this.ripercorri?.azzera();
  }

  // The run has ended: it can be stepped through for as long as it is on screen.
  finita(corsa) {
    import('./ripercorri.js').then(({ Ripercorri }) => {
      this.ripercorri ??= new Ripercorri({
        pulsanti: [document.getElementById('indietro'), document.getElementById('avanti')],
        sezione: document.getElementById('passo'),
        spiega: (testo) => this.spiega(testo),
        // A step says its line itself, in its own sentence.
        segna: (origini) => this.segna(origini, ++this.segnate, false),
        riga: (file, riga) => (this.sorgente() ?? Promise.reject()).then((m) => m.riga_di(file, riga), () => null),
      });
      if (this.corsa() === corsa)
        this.ripercorri.pronti(corsa.passi);
    });
  }

  // F2, and the step's keys; true for a key that is not theirs.
  tasto(evento) {
    if (evento.key !== 'F2')
      return this.ripercorri?.tasto(evento) ?? true;
    if (evento.type === 'keydown' && this.corsa()) {
      const terminale = this.terminale();
      this.segna_riga(() => terminale.getSelectionPosition()?.start.y ??
        terminale.buffer.active.baseY + terminale.buffer.active.cursorY);
    }
    return false;
  }

  // Marks and explains the line that row fila() of the terminal's buffer shows, once the
  // terminal has taken in all that it was handed, which the count of lines follows.
  segna_riga(fila) {
    const corsa = this.corsa();
    const terminale = this.terminale();
    const questa = ++this.segnate;
    terminale.write('', () => {
      if (this.corsa() !== corsa || questa !== this.segnate)
        return;
      const n = corsa.origini.riga_del_buffer(terminale.buffer.active, fila());
      this.spiega(corsa.origini.spiegazione_di(n));
      this.segna(corsa.origini.di(n), questa);
    });
  }

  segna(origini, questa = ++this.segnate, detta = true) {
    this.sorgente()?.then((m) => questa === this.segnate && m.segna(origini, detta), () => {});
  }

  // A chart row's report explained, or with none no explanation; the last asked wins over one
  // whose module still loads.
  spiega(testo) {
    const questa = ++this.spiegate;
    this.spiegazione.hidden = testo === null || this.spiegazione.hidden;
    if (testo !== null)
      import('./spiegazione.js').then((m) => questa === this.spiegate && m.spiega(this.spiegazione, this.nome, testo));
  }
}
