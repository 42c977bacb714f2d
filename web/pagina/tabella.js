// Why a line of the table reads as it does. Each value that the line printed and that the
// program declared with a call of its file's functions, y1 = f1(x) say, is worked out again
// from its code (calcolo.js) with the values that the line printed and those that leggi and
// allarga left, each exactly as the program told them (esatti), step by step in float and in
// double; it is shown only where it comes out the very value that the program printed.
import { calcola, cifre, dichiarazioni, fra_parentesi, funzioni_di, NonLetto, SEGNI } from './calcolo.js';
import { meno, stesso, valori_della_chiamata, valori_lasciati } from './chiamata.js';

// The work of a table's line, from the calls that printed it (righe: their {file, riga, testo,
// fatto, esatti}, and codici, their lines of code) and the calls before it that print nothing
// (prima, and codici_prima), in the source file's text testo: each value printed, [name, v],
// and of those explained, [name, v, the work, its telling in Italian and in English].
export function lavori({ righe, codici, prima, codici_prima, testo }) {
  const valori = new Map([...valori_lasciati(prima, codici_prima)].map(([n, v]) => [n, { ...v, globale: true }]));
  const stampati = righe.flatMap((c, i) => (codici[i] ? valori_della_chiamata(c, codici[i]) : []));
  for (const [nome, v] of stampati)
    valori.set(nome, v);
  const funzioni = funzioni_di(testo);
  const chiamano = (e) => [...funzioni.keys()].some((f) => new RegExp(`\\b${f}\\s*\\(`).test(e));
  const spiegati = stampati.map(([nome, v]) => [nome, v, spiegato(v, dichiarazioni(testo, nome).filter(([, e]) => chiamano(e)), valori, funzioni)])
    .filter(([, , s]) => s !== null).map(([nome, v, s]) => [nome, v, s, racconto(nome, v, s)]);
  return { stampati, spiegati };
}

// The work of the first of a name's declarations (trovate) that comes out the value v that
// the program printed, converted to the type declared; null where none does.
function spiegato(v, trovate, valori, funzioni) {
  for (const [tipo, espressione] of trovate) {
    try {
      const lavoro = calcola(espressione, valori, funzioni);
      if (tipo === 'float' && lavoro.tipo === 'double') {
        const valore = Math.fround(lavoro.valore);
        lavoro.passi.push({ tipo, da: { tipo: lavoro.tipo, valore: lavoro.valore }, valore });
        Object.assign(lavoro, { tipo, valore });
      } else if (tipo !== 'auto') {
        lavoro.tipo = tipo; // from a float to a double, or an int's, exact
      }
      if (lavoro.tipo === v.tipo && stesso(lavoro.valore, v.valore))
        return lavoro;
    } catch (e) {
      if (!(e instanceof NonLetto))
        throw e;
    }
  }
  return null;
}

// The work of a value told in both languages: its line as it reads with the values put in,
// then each step.
function racconto(nome, v, { passi, testo, sola }) {
  // A value that is a call alone, of a function whose body is its return, reads in the line.
  const breve = sola !== null && passi[1]?.ritorna === sola;
  const ritorno = passi[1];
  const riga = `${nome} = ${testo}${breve ? ` = ${ritorno.testo}` : ''} = ${meno(v.testo)}`;
  const [it, en] = [[], []];
  passi.forEach((p, i) => {
    if (breve && i === 1)
      return;
    if (p.chiama !== undefined) {
      const dati = p.argomenti.map(([n, a]) => [`${n} = ${cifre(a.valore)} (${a.tipo})`, `${n} = ${cifre(a.valore)} (a ${a.tipo})`]);
      it.push(`in ${p.chiama}, ${dati.map(([d]) => d).join(', ')}`);
      en.push(`in ${p.chiama}, ${dati.map(([, d]) => d).join(', ')}`);
    } else if (p.ritorna !== undefined) {
      it.push(`${p.ritorna} restituisce ${p.testo}`);
      en.push(`${p.ritorna} returns ${p.testo}`);
    } else if (p.nome !== undefined) {
      it.push(`${p.nome} = ${p.testo}`);
      en.push(`${p.nome} = ${p.testo}`);
    } else if (p.op !== undefined) {
      const conto = `${cifre(p.a.valore)} ${SEGNI[p.op]} ${fra_parentesi(cifre(p.b.valore))} = ${cifre(p.valore)}`;
      const per_zero = p.op === '/' && p.b.valore === 0;
      it.push(`in ${p.tipo}, ${conto}${per_zero ? ', una divisione per zero' : ''}`);
      en.push(`in ${p.tipo}, ${conto}${per_zero ? ', a division by zero' : ''}`);
    } else if (p.tipo === 'int') {
      it.push(`troncato a int, ${cifre(p.valore)}`);
      en.push(`truncated to an int, ${cifre(p.valore)}`);
    } else {
      it.push(`arrotondato a float, ${cifre(p.valore)}`);
      en.push(`rounded to a float, ${cifre(p.valore)}`);
    }
  });
  return [`${riga}. Passo per passo: ${it.join('; ')}, che %f stampa ${meno(v.testo)}.`,
    `${riga}. Step by step: ${en.join('; ')}, which %f prints as ${meno(v.testo)}.`];
}
