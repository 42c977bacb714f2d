// A call as a line of code makes it, read with what it printed: its arguments as the code
// writes them, and the values that it printed by their names.

// The arguments of the call that a line of code makes, as the code writes them.
export function argomenti(codice) {
  const dentro = codice.slice(codice.indexOf('(') + 1, codice.lastIndexOf(')'));
  const parti = [];
  let profondita = 0;
  let parte = '';
  for (const c of dentro) {
    profondita += c === '(' ? 1 : c === ')' ? -1 : 0;
    if (c === ',' && profondita === 0) {
      parti.push(parte.trim());
      parte = '';
    } else {
      parte += c;
    }
  }
  return [...parti, parte.trim()].filter((p) => p !== '');
}
export const meno = (t) => t.replace(/^-/, '\u2212');
// Whether an argument is a variable's name, not an expression.
export const e_un_nome = (t) => /^[A-Za-z_][A-Za-z_0-9]*$/.test(t ?? '');

// What each argument of a call that prints nothing holds once the call is done, from its
// values as the chart module tells them (fatto, and esatti): [argument, value] for each, by
// their places, for the count of values. leggi's two reals as the read leaves them;
// allarga's value, then its range as it leaves it, after the range it found.
export const LASCIATI = { 2: [[0, 0], [1, 1]], 5: [[0, 0], [1, 3], [2, 4]] };

// The values of a call that prints, by the names of its arguments: a chart row's from what
// the row was drawn from, as the chart module tells it; stampa's as its format printed them,
// each %f read back from the text the call printed. None where the text does not read so.
export function valori_stampati(codice, testo, spiegazione) {
  const nomi = argomenti(codice);
  if (spiegazione !== null)
    return spiegazione.split('\t').slice(0, 6).map((v, i) => [nomi[i], meno(v)]).filter(([n]) => n !== undefined);
  const letterale = nomi[0]?.match(/^"((?:[^"\\]|\\.)*)"$/)?.[1];
  if (letterale === undefined)
    return [];
  const formato = letterale.replace(/\\(.)/g, (_, c) => ({ n: '\n', t: '\t' }[c] ?? c));
  const pezzi = formato.split('%f').map((p) => p.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'));
  const letti = testo.match(new RegExp('^' + pezzi.join('(-?[0-9a-z.]+)') + '$'))?.slice(1) ?? [];
  return letti.length === nomi.length - 1 ? letti.map((v, i) => [nomi[i + 1], meno(v)]) : [];
}

// A value as console.h tells it exactly: "f" or "d" and its digits; null for another type's.
function esatto(testo) {
  const tipo = { f: 'float', d: 'double' }[testo[0]];
  if (tipo === undefined)
    return null;
  const cifre_c = testo.slice(1);
  const valore = /nan/.test(cifre_c) ? NaN : /inf/.test(cifre_c) ? (cifre_c.startsWith('-') ? -Infinity : Infinity) : Number(cifre_c);
  return { tipo, valore: tipo === 'float' ? Math.fround(valore) : valore };
}
export const stesso = (a, b) => a === b || (Number.isNaN(a) && Number.isNaN(b));

// The values that a call gives by name, [name, {tipo, valore, testo}], exactly and as %f
// printed them: a call that prints, its values after the format; leggi, the two it read;
// allarga, the range it leaves. Values that are expressions, or that the call does not print
// with %f, are left out.
export function valori_della_chiamata({ testo, fatto, esatti }, codice) {
  if (esatti === null)
    return [];
  const esatti_suoi = esatti.split('\t').map(esatto);
  const nomi = argomenti(codice);
  if (fatto === null) {
    const stampati = new Map(valori_stampati(codice, testo, null));
    return nomi.slice(1).map((nome, i) => [nome, { ...esatti_suoi[i], testo: stampati.get(nome) }])
      .filter(([nome, v]) => v.tipo !== undefined && v.testo !== undefined && e_un_nome(nome));
  }
  const testi = fatto.split('\t').map(meno);
  return LASCIATI[testi.length].map(([n, k]) => [nomi[n], { ...esatti_suoi[k], testo: testi[k] }]).filter(([nome]) => e_un_nome(nome));
}

// What the calls that print nothing left in their variables (fatte, in the order made, and
// codici, their lines of code, null where one is not there): name → {tipo, valore, testo},
// the later call's over the earlier's.
export function valori_lasciati(fatte, codici) {
  const valori = new Map();
  fatte.forEach((c, i) => codici[i] && valori_della_chiamata(c, codici[i]).forEach(([n, v]) => valori.set(n, v)));
  return valori;
}

// The %f text of a variable as the latest of the calls that print nothing left it (fatte,
// in the order made, their lines of code given by codice(file, line)); null where none names
// it.
export async function lasciato(nome, fatte, codice) {
  const codici = await Promise.all(fatte.map((c) => codice(c.file, c.riga)));
  return valori_lasciati(fatte, codici).get(nome)?.testo ?? null;
}
