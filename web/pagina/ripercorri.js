// A run stepped through once it has ended, a call at a time in the order the program made
// them (passi.js keeps them): each step marks the call's line of code, says what the call
// printed, shows the output up to it and hides the rest, and for a chart row explains it.
// Indietro and Avanti move back and forward, and the buttons beside them to the first call,
// the last, and the chart's first row; at the terminal so do ←, →, Home, End and G. A click
// on a line makes its call the step. The terminal shows the step too, the call's output
// framed and what came after it veiled (velo.js). A call made in a loop of main's shows the
// loop's counter first, where it is read (ciclo.js).
import { argomenti, e_un_nome, LASCIATI, meno, valori_stampati } from './chiamata.js';
import { Velo } from './velo.js';

// A text as C writes it in a literal, so that the tabs and line breaks that a call printed
// show as its format has them.
function letterale(testo) {
  return '"' + testo.replace(/[\\"]/g, '\\$&').replace(/\n/g, '\\n').replace(/\t/g, '\\t') + '"';
}

const frase = (elemento, italiano, inglese) => window.in_due_lingue(elemento, italiano, inglese);

// What a call that prints nothing did, in both languages, from its values (fatto, as the
// chart module tells them) and its arguments' names: leggi's two reals as the read leaves
// them; allarga's value, and its range before and after. And each value by its name.
function cosa_ha_fatto(fatto, nomi) {
  const valori = fatto.split('\t').map(meno);
  const lasciati = LASCIATI[valori.length].map(([n, k]) => [nomi[n], valori[k]]);
  if (valori.length === 2) {
    const [a, b] = nomi;
    return { valori: lasciati,
      frase: [`ha chiesto due numeri: dopo la lettura ${a} = ${valori[0]} e ${b} = ${valori[1]}.`,
        `asked for two numbers: after the read, ${a} = ${valori[0]} and ${b} = ${valori[1]}.`] };
  }
  const [v, minimo, massimo] = nomi;
  const [valore, min_prima, max_prima, min_dopo, max_dopo] = valori;
  const cambi = [[minimo, min_prima, min_dopo], [massimo, max_prima, max_dopo]].filter(([, p, d]) => p !== d);
  const [fatto_it, fatto_en] = cambi.length === 0
    ? [`ha lasciato ${minimo} e ${massimo} come erano`, `left ${minimo} and ${massimo} as they were`]
    : [`ha allargato ${cambi.map(([n, p, d]) => `${n} da ${p} a ${d}`).join(' e ')}`,
      `widened ${cambi.map(([n, p, d]) => `${n} from ${p} to ${d}`).join(' and ')}`];
  return { valori: lasciati,
    frase: [`ha confrontato ${v} = ${valore} con ${minimo} e ${massimo} e ${fatto_it}.`,
      `compared ${v} = ${valore} with ${minimo} and ${massimo}, and ${fatto_en}.`] };
}

export class Ripercorri {
  // pulsanti: {primo, indietro, avanti, ultimo, grafico}; sezione: where a step shows, with #passo-titolo,
  // #passo-inizio, #passo-chiamata and #passo-uscita; segna(origini) marks lines of code;
  // riga(file, line) gives the promise of a line of code's text, and testo(file) of a file's
  // text, '' where it is not there; spiega(report) explains a
  // chart row, or with null hides the explanation, brought into view where a click asked for
  // it (spiega(report, true)); terminale() and fila(n) are the terminal
  // on screen and velo.js's row of a line; mostrato(n) is told once the step of the run's
  // call n, counted from 1, is shown.
  constructor({ pulsanti, sezione, segna, riga, testo, spiega, terminale, fila, mostrato }) {
    this.pulsanti = pulsanti;
    this.sezione = sezione;
    this.segna = segna;
    this.riga = riga;
    this.testo = testo;
    this.spiega = spiega;
    this.terminale = terminale;
    this.fila = fila;
    this.mostrato = mostrato;
    this.velo = null; // over the terminal of the run stepped through
    this.raccontati = 0; // steps told, so that a line of code that comes late goes to its own
    // Asked for now and awaited at a step, so that the buttons come as soon as the run ends.
    // A module that does not come leaves the counter out, and is no error of its own.
    this.ciclo = import('./ciclo.js');
    this.ciclo.catch(() => {});
    this.titolo = sezione.querySelector('#passo-titolo');
    this.inizio = sezione.querySelector('#passo-inizio');
    this.chiamata = sezione.querySelector('#passo-chiamata');
    this.uscita = sezione.querySelector('#passo-uscita');
    // Outside the section, which is hidden between runs, so that a screen reader has it.
    this.detto = document.getElementById('passo-detto');
    const { primo, indietro, avanti, ultimo, grafico } = pulsanti;
    primo.addEventListener('click', () => this.vai(0));
    indietro.addEventListener('click', () => this.muovi(-1));
    avanti.addEventListener('click', () => this.muovi(1));
    ultimo.addEventListener('click', () => this.vai(Infinity));
    grafico.addEventListener('click', () => this.al_grafico());
    this.azzera();
  }

  // A new run: nothing to step through until it ends.
  azzera() {
    this.passi = null;
    this.pezzi = null; // an element for each call, built at the first step
    this.attuale = -1;
    this.sezione.hidden = true;
    this.detto.replaceChildren();
    for (const pulsante of Object.values(this.pulsanti))
      pulsante.hidden = true;
    this.velo?.chiudi();
    this.velo = null;
  }

  // The run has ended: its calls, if it made any, can be stepped through.
  pronti(passi) {
    this.azzera();
    this.passi = passi;
    for (const pulsante of Object.values(this.pulsanti))
      pulsante.hidden = passi.chiamate.length === 0;
    this.pulsanti.grafico.hidden = this.riga_del_grafico() < 0;
  }

  // ←, →, Home, End and G at the terminal, once the run has ended; true for a key that is
  // not theirs.
  tasto(evento) {
    const mossa = { ArrowLeft: () => this.muovi(-1), ArrowRight: () => this.muovi(1), Home: () => this.vai(0),
      End: () => this.vai(Infinity), g: () => this.al_grafico(), G: () => this.al_grafico() }[evento.key];
    if (!this.passi || this.passi.chiamate.length === 0 || mossa === undefined || evento.ctrlKey || evento.altKey || evento.metaKey)
      return true;
    if (evento.type === 'keydown')
      mossa();
    return false;
  }

  // By one call, forward or back; from none, forward starts at the first, back at the last.
  muovi(verso) {
    if (this.attuale < 0)
      this.vai(verso > 0 ? 0 : Infinity);
    else
      this.vai(this.attuale + verso);
  }

  // The call counted from the run's first, n from 1, where it is still kept.
  al_numero(n) {
    const k = n - 1 - (this.passi?.tolte ?? 0);
    if (k >= 0 && k < (this.passi?.chiamate.length ?? 0))
      this.vai(k);
  }

  // The first call of the chart's rows kept: one that drew a row; -1 where there is none.
  riga_del_grafico() {
    return this.passi?.chiamate.findIndex((c) => c.spiegazione !== null) ?? -1;
  }

  al_grafico() {
    const k = this.riga_del_grafico();
    if (k >= 0)
      this.vai(k);
  }

  // The call that printed first on the line counted n from the run's first, made the step,
  // the line's code marked by segna(), as a click marks it; false where no call kept printed
  // there.
  da_riga(n, segna) {
    const k = this.passi?.chiamate.findIndex((c) => this.passi.sulla_riga(c, n)) ?? -1;
    if (k >= 0)
      this.vai(k, segna);
    return k >= 0;
  }

  // To the call kept k, within the first and the last; its line of code marked, or what
  // segna() marks.
  vai(k, segna = null) {
    const chiamate = this.passi?.chiamate ?? [];
    if (chiamate.length === 0)
      return;
    if (this.pezzi === null)
      this.costruisci();
    const dopo = Math.min(Math.max(k, 0), chiamate.length - 1);
    this.mostra_fino_a(this.attuale, dopo);
    this.attuale = dopo;
    this.racconta(chiamate[dopo], dopo, segna);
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
  racconta(passo, k, segna) {
    const { file, riga, spiegazione, fatto, testo, da, a } = passo;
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
    // What a call that prints nothing did comes with its arguments' names, from its code.
    const detto = document.createElement('span');
    if (fatto === null) {
      frase(detto, 'ha stampato', 'printed');
      detto.append(document.createElement('br'), stampato);
    }
    this.chiamata.append(detto);
    const questo = ++this.raccontati;
    const del_ciclo = Promise.all([this.ciclo, this.testo(file)])
      .then(([{ contatore }, sorgente]) => contatore(passo, this.passi, sorgente, this.riga)).catch(() => null);
    Promise.all([this.riga(file, riga), del_ciclo]).then(([codice, giro]) => {
      if (questo !== this.raccontati)
        return;
      chiamata.textContent = codice ?? '';
      if (!codice) {
        this.mostrato(tolte + k + 1);
        return;
      }
      let valori = [];
      if (fatto !== null) {
        const { frase: [it, en], valori: suoi } = cosa_ha_fatto(fatto, argomenti(codice));
        frase(detto, it, en);
        valori = suoi;
      } else {
        valori = valori_stampati(codice, testo, spiegazione);
      }
      if (giro !== null)
        valori = [giro, ...valori];
      // Each value by its name; an argument that is an expression, f1(x) say, by its text.
      if (valori.length > 0)
        detto.append(document.createElement('br'));
      for (const [nome_valore, valore] of valori) {
        const elemento = document.createElement('code');
        if (e_un_nome(nome_valore))
          elemento.dataset.variabile = nome_valore;
        elemento.textContent = `${nome_valore} = ${valore}`;
        detto.append(elemento, ' ');
      }
      this.mostrato(tolte + k + 1);
    });
    (segna ?? (() => this.segna([[file, riga]])))();
    // A step from a click on a line answers with the line's explanation; one by a button or a
    // key, with the step, at the top of the answers.
    if (segna === null)
      this.sezione.parentElement.scrollTop = 0;
    this.spiega(spiegazione, segna !== null, da[0], segna === null ? this.passi.chiamate[k] : null);
    this.velo.mostra(da, a);
    this.mostrato(tolte + k + 1);
    // One short sentence for a screen reader: which call, and where; the rest on demand.
    this.detto.replaceChildren();
    frase(this.detto, `Chiamata ${tolte + k + 1} di ${tolte + chiamate.length}, riga ${riga} di ${nome}.`,
      `Call ${tolte + k + 1} of ${tolte + chiamate.length}, line ${riga} of ${nome}.`);
  }
}
