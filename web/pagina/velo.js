// A step shown in the terminal itself: the current call's output framed, and all that the
// run printed after it veiled, drawn over the terminal's screen and redrawn as it scrolls.
// The terminal's own text is left as it is, so that a selection or a copy takes it whole.
export class Velo {
  // terminale: the terminal; fila(n): the buffer's row where the line counted n from the
  // run's first starts, or -1.
  constructor(terminale, fila) {
    this.terminale = terminale;
    this.fila = fila;
    this.passo = null; // {da, a}: [line, column] each
    this.pezzi = [];
    this.ascolti = [terminale.onRender(() => this.disegna()), terminale.onScroll(() => this.disegna())];
  }

  // The call whose output runs from da to a, and the rest of the run after it.
  mostra(da, a) {
    this.passo = { da, a };
    const [riga] = this.in_fila(da);
    const buffer = this.terminale.buffer.active;
    // Its first line in view, with what came before it above: the lines that led there.
    if (riga >= 0 && (riga < buffer.viewportY || this.in_fila(a)[0] >= buffer.viewportY + this.terminale.rows))
      this.terminale.scrollToLine(Math.max(0, riga - Math.floor(this.terminale.rows * 2 / 3)));
    this.disegna();
  }

  togli() {
    this.passo = null;
    this.disegna();
  }

  chiudi() {
    this.togli();
    for (const ascolto of this.ascolti)
      ascolto.dispose();
  }

  // A place on the terminal as a buffer's row and a column, a long line wrapping on.
  in_fila([riga, colonna]) {
    const inizio = this.fila(riga);
    const colonne = this.terminale.cols;
    return inizio < 0 ? [-1, 0] : [inizio + Math.floor(colonna / colonne), colonna % colonne];
  }

  disegna() {
    for (const pezzo of this.pezzi)
      pezzo.remove();
    this.pezzi = [];
    const schermo = this.terminale.element?.querySelector('.xterm-screen');
    if (!this.passo || !schermo)
      return;
    const { rows, cols } = this.terminale;
    const alto = this.terminale.buffer.active.viewportY;
    const fine = this.terminale.buffer.active.length;
    const [r1, c1] = this.in_fila(this.passo.da);
    const [r2, c2] = this.in_fila(this.passo.a);
    // Cells from (riga, da) to (riga, a) of a row of the buffer, where it is on screen.
    const cella = [schermo.clientWidth / cols, schermo.clientHeight / rows];
    const rettangolo = (classe, riga, da, a, righe = 1) => {
      const su = Math.max(riga, alto);
      const giu = Math.min(riga + righe, alto + rows);
      if (giu <= su || a <= da)
        return;
      const pezzo = document.createElement('div');
      pezzo.className = classe;
      Object.assign(pezzo.style, { left: da * cella[0] + 'px', top: (su - alto) * cella[1] + 'px',
        width: (a - da) * cella[0] + 'px', height: (giu - su) * cella[1] + 'px' });
      schermo.append(pezzo);
      this.pezzi.push(pezzo);
    };
    if (r1 >= 0)
      for (let riga = r1; riga <= r2; riga++)
        rettangolo('passo-attuale', riga, riga === r1 ? c1 : 0, riga === r2 ? c2 : cols);
    if (r2 >= 0) {
      rettangolo('passo-dopo', r2, c2, cols);
      rettangolo('passo-dopo', r2 + 1, 0, cols, fine - r2 - 1);
    }
  }
}
