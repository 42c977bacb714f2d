// Adatta fits the terminal's 100 columns to its box, with a smaller font, so that a phone
// sees a chart row whole; a second press goes back. A new terminal, as a new run has, is
// fitted as the last one was.
export class Adatta {
  // pulsante: the button; scatola: the terminal's box; terminale(): the terminal on screen;
  // dopo(), told once the font has changed.
  constructor(pulsante, scatola, terminale, dopo) {
    this.pulsante = pulsante;
    this.scatola = scatola;
    this.terminale = terminale;
    this.dopo = dopo;
    this.dimensione_prima = null; // where fitted, the font's size before
    pulsante.addEventListener('click', () => this.premuto());
  }

  premuto() {
    if (this.dimensione_prima === null) {
      this.adatta();
    } else {
      this.terminale().options.fontSize = this.dimensione_prima;
      this.dimensione_prima = null;
    }
    this.pulsante.setAttribute('aria-pressed', String(this.dimensione_prima !== null));
    this.dopo();
  }

  // The font's size set anew, as a projector's larger text sets it: no longer fitted.
  lascia() {
    this.dimensione_prima = null;
    this.pulsante.setAttribute('aria-pressed', 'false');
  }

  nuovo_terminale() {
    if (this.dimensione_prima !== null)
      this.adatta();
  }

  adatta() {
    const terminale = this.terminale();
    this.dimensione_prima ??= terminale.options.fontSize;
    const largo = this.scatola.querySelector('.xterm-screen').getBoundingClientRect().width *
      this.dimensione_prima / terminale.options.fontSize;
    const stile = getComputedStyle(this.scatola);
    const spazio = this.scatola.clientWidth - parseFloat(stile.paddingLeft) - parseFloat(stile.paddingRight);
    terminale.options.fontSize = Math.max(1, Math.floor(this.dimensione_prima * spazio / largo));
  }
}
