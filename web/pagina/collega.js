// The link from the terminal's output to the code beside it. A click or a tap on a line of
// the terminal marks, in the source, the lines of code that printed it, and for a chart row
// explains it under the terminal (spiegazione.js); F2 does the same for the line of the
// selection's start, or with none the cursor's. Once a run has ended, Indietro and Avanti,
// and ← and → at the terminal, step through it (ripercorri.js). The explanation and the step
// come once first asked for. Each answer comes where the reader is looking (in_vista).
const frase = (elemento, italiano, inglese) => window.in_due_lingue(elemento, italiano, inglese);

export class Collega {
  // nome: the program; scatola: the terminal's box; terminale(), corsa(): the terminal and the
  // run on screen; sorgente(): the promise of the source view's module, null until asked for;
  // affiancati: whether the code stands beside the terminal, as the page's media query says.
  constructor({ nome, scatola, terminale, corsa, sorgente, affiancati }) {
    this.nome = nome;
    this.terminale = terminale;
    this.corsa = corsa;
    this.sorgente = sorgente;
    this.scatola = scatola;
    this.affiancati = affiancati;
    this.spiegazione = document.getElementById('spiegazione');
    this.risposte = document.getElementById('risposte');
    this.riga_vista = document.getElementById('riga-vista');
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
    this.mostra_righe([]);
    this.ripercorri?.azzera();
  }

  // The run has ended: it can be stepped through for as long as it is on screen, from the
  // step of call passo, counted from 1, where one is asked for.
  finita(corsa, passo = null) {
    import('./ripercorri.js').then(({ Ripercorri }) => {
      const pulsante = (id) => document.getElementById(id);
      this.ripercorri ??= new Ripercorri({
        pulsanti: { primo: pulsante('primo'), indietro: pulsante('indietro'), avanti: pulsante('avanti'),
          ultimo: pulsante('ultimo'), grafico: pulsante('al-grafico') },
        sezione: document.getElementById('passo'),
        spiega: (testo, cliccata, riga, fino) => this.spiega(testo, cliccata, riga, fino),
        // A step says its line itself, in its own sentence.
        segna: (origini) => {
          this.mostra_righe([]);
          this.segna(origini, ++this.segnate, false);
        },
        riga: (file, riga) => this.riga_di(file, riga),
        testo: (file) => this.modulo_sorgente().then((m) => m?.testo_del_file(file) ?? ''),
        terminale: () => this.terminale(),
        fila: (n) => corsa.origini.fila_di(this.terminale().buffer.active, n),
        mostrato: (n) => {
          this.corsa()?.al_passo(n);
          this.in_vista();
        },
      });
      if (this.corsa() !== corsa)
        return;
      this.ripercorri.pronti(corsa.passi);
      if (passo !== null)
        this.ripercorri.al_numero(passo);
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
      const segna = () => {
        this.segna(corsa.origini.di(n), questa);
        this.mostra_righe(corsa.origini.di(n), questa);
      };
      // Once the run has ended, the line's first call becomes the step, which explains it.
      if (this.ripercorri?.passi === corsa.passi && this.ripercorri.da_riga(n, segna))
        return;
      this.spiega(corsa.origini.spiegazione_di(n), true, n);
      segna();
    });
  }

  riga_di(file, riga) {
    return this.modulo_sorgente().then((m) => m?.riga_di(file, riga) ?? null);
  }

  // The promise of the source view's module, which is null where it is not asked for or does
  // not load.
  modulo_sorgente() {
    return (this.sorgente() ?? Promise.reject()).catch(() => null);
  }

  // Where the code is not beside the terminal, the lines marked in it are quoted under the
  // terminal, for the reader who is looking there; none, or beside, hides the quote.
  async mostra_righe(origini, questa = this.segnate) {
    const testi = this.affiancati.matches ? [] : await Promise.all(origini.map(([file, riga]) => this.riga_di(file, riga)));
    if (questa !== this.segnate)
      return;
    this.riga_vista.replaceChildren();
    this.riga_vista.hidden = testi.length === 0;
    origini.forEach(([file, riga], i) => {
      const nome = file.split('/').pop();
      if (i > 0)
        this.riga_vista.append(document.createElement('br'));
      frase(this.riga_vista, `Nel codice, alla riga ${riga} di ${nome}:`, `In the code, on line ${riga} of ${nome}:`);
      const codice = document.createElement('code');
      codice.textContent = testi[i]?.trim() ?? '';
      this.riga_vista.append(document.createElement('br'), codice);
    });
    if (testi.length > 0)
      this.in_cima(this.riga_vista);
    this.in_vista();
  }

  // What a click asked for at the top of the answers' box, where a step's text, above it,
  // would push it out of the box: the lines quoted, then the explanation under them.
  in_cima(elemento) {
    this.risposte.scrollTop += elemento.getBoundingClientRect().top - this.risposte.getBoundingClientRect().top;
  }

  // An answer where the reader is looking: the terminal's box, the step's buttons and the
  // answers under them fit the screen together (pagina.js sizes the terminal so), and the
  // window scrolls the least that shows them all. Framed in a lesson, the page moves nothing.
  in_vista() {
    if (window.self !== window.top)
      return;
    const alto = this.scatola.getBoundingClientRect().top;
    const basso = this.risposte.getBoundingClientRect().bottom;
    if (alto < 0)
      window.scrollBy(0, alto);
    else if (basso > innerHeight)
      window.scrollBy(0, Math.min(basso - innerHeight, alto));
    this.sorgente()?.then((m) => m.mostra_segnata(), () => {});
  }

  segna(origini, questa = ++this.segnate, detta = true) {
    this.sorgente()?.then((m) => questa === this.segnate && m.segna(origini, detta), () => {});
  }

  // A chart row's report explained; with none, the table's line counted riga, where it is
  // one, explained from its calls up to fino (all of them with none), else no explanation.
  // The last asked wins over one whose module still loads. Asked for by a click, it comes to
  // the top of the answers' box.
  spiega(testo, cliccata = false, riga = null, fino = null) {
    const questa = ++this.spiegate;
    const tabella = testo === null && riga !== null ? this.tabella(riga, fino) : null;
    this.spiegazione.hidden = (testo === null && tabella === null) || this.spiegazione.hidden;
    const mostra = (fatto) => {
      if (questa !== this.spiegate)
        return;
      fatto();
      if (cliccata)
        this.in_cima(this.riga_vista.hidden ? this.spiegazione : this.riga_vista);
      this.in_vista();
    };
    if (testo !== null)
      Promise.all([import('./spiegazione.js'), this.alto()]).then(([m, alto]) => mostra(() => m.spiega(this.spiegazione, this.nome, testo, alto)));
    else if (tabella !== null)
      Promise.all([import('./spiegazione.js'), tabella]).then(([m, { righe, prima, sorgente }]) => m.spiega_tabella({ righe, prima,
        codice: sorgente.riga_di, sorgente: sorgente.testo_del_file }))
        .then((nodi) => mostra(() => {
          this.spiegazione.replaceChildren(...(nodi ?? []));
          this.spiegazione.hidden = nodi === null;
        }), () => mostra(() => { this.spiegazione.hidden = true; }));
  }

  // The chart's upper end, as %f printed it, as the latest call that widened it left it; null
  // where none says, or the code is not there to name it.
  async alto() {
    const sorgente = await this.modulo_sorgente();
    if (sorgente === null)
      return null;
    const [{ nomi }, { lasciato }] = await Promise.all([import('./spiegazione.js'), import('./chiamata.js')]);
    const fatte = [...(this.corsa()?.passi.fatte.values() ?? [])].sort((a, b) => a.numero - b.numero);
    return lasciato(nomi(this.nome)[2], fatte, sorgente.riga_di);
  }

  // What explains the table's line counted n, with the promise of the source's module: the
  // calls that printed it up to fino, and those before it that print nothing (passi.js);
  // null where no call kept printed there.
  tabella(n, fino) {
    const trovate = this.corsa()?.passi.della_riga(n, fino) ?? null;
    if (trovate === null || this.sorgente() === null)
      return null;
    const { righe, prima } = trovate;
    return this.sorgente().then((sorgente) => ({ righe, prima, sorgente }));
  }
}
