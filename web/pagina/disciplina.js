// The line discipline of a console, as a terminal's keys meet a program: what is typed is
// echoed and edited (Backspace, Ctrl+U, Tab as a blank) and reaches the program only at
// Enter; Ctrl+D gives what is typed as it stands, or on an empty line ends the input; Ctrl+C
// interrupts. Keys that send escape sequences, and every other control character, edit
// nothing.
import { battibile } from './indirizzo.js';

export class Disciplina {
  // azioni: eco(text shown), invia(text for the program), fine() and interrompi().
  constructor(azioni) {
    this.azioni = azioni;
    this.riga = ''; // typed and not yet given to the program
    this.chiusa = false;
  }

  // The keys of a key press, a paste or an insertion, in order.
  battute(dati) {
    if (this.chiusa || dati.startsWith('\x1b'))
      return; // arrows and other keys that send sequences edit nothing here
    for (let c of dati) {
      if (this.chiusa)
        return;
      if (c === '\t')
        c = ' ';
      if (c === '\r') {
        this.linea('');
      } else if (c === '\x7f' || c === '\b') {
        if (this.riga.length > 0) {
          this.riga = this.riga.slice(0, -1);
          this.azioni.eco('\b \b');
        }
      } else if (c === '\x15') {
        // Ctrl+U: the line being typed goes.
        this.azioni.eco('\b \b'.repeat(this.riga.length));
        this.riga = '';
      } else if (c === '\x03') {
        // Ctrl+C: the interrupt of a console.
        this.azioni.eco('^C\r\n');
        this.chiusa = true;
        this.azioni.interrompi();
      } else if (c === '\x04') {
        // Ctrl+D: what is typed goes as it is; on an empty line, the input ends.
        if (this.riga.length > 0)
          this.azioni.invia(this.riga);
        else
          this.azioni.fine();
        this.riga = '';
      } else if (battibile(c) === c) {
        this.riga += c;
        this.azioni.eco(c);
      }
    }
  }

  // A line typed whole, after what is typed already, and Enter.
  linea(testo) {
    if (this.chiusa)
      return;
    this.azioni.eco(testo + '\r\n');
    this.azioni.invia(this.riga + testo + '\n');
    this.riga = '';
  }

  // Nothing more is taken: the run has ended.
  chiudi() {
    this.chiusa = true;
  }
}
