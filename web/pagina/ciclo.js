// The counter of the loop that a call is made in, I say, as the program counts it: its first
// value worked out from the loop's start as the program works it out (calcolo.js), with the
// values that leggi and allarga left before the loop's first turn, then one more at each
// turn. The turns are counted by the calls that the call's line of code made before it,
// which the run counts however many it let go (passi.js). That holds only for a loop that
// main enters once and that turns the same way every time, so only such a loop is read: a
// statement of main's body, in no other block or statement, of header
// `for (T I = start; condition; ++I)` with T a signed integer type, whose body takes no other
// way (no if, loop, break, continue, return or goto), changes I nowhere and hands it only to
// the file's functions that take it by value, and holds one statement on the call's line;
// and the value is given only where the loop's condition holds for it. Anything else gives
// none, never a guess.
import { calcola, dichiarazioni, funzioni_di, NonLetto, PROPRI, senza_commenti } from './calcolo.js';
import { meno, valori_lasciati } from './chiamata.js';

const INTERO = String.raw`(?:const\s+)?(?:std::)?(?:int|long|long\s+long|int32_t|int64_t)`;
const NOME = String.raw`[A-Za-z_][A-Za-z_0-9]*`;
const ALTRE_VIE = /\b(?:if|else|for|while|do|switch|case|break|continue|return|goto|throw|try)\b/;

// The offset just past the brace that closes the block opened at aperta.
function chiusa(testo, aperta) {
  let profondita = 0;
  for (let k = aperta; k < testo.length; k++) {
    profondita += testo[k] === '{' ? 1 : testo[k] === '}' ? -1 : 0;
    if (profondita === 0)
      return k + 1;
  }
  return -1;
}

const riga_di = (testo, dove) => testo.slice(0, dove).split('\n').length;

// Whether a name is changed in a text: assigned, incremented, or its address taken.
const cambiato = (testo, nome) =>
  new RegExp(String.raw`\b${nome}\s*(?:[-+*/%&|^]?=(?!=)|\+\+|--)|(?:\+\+|--|&)\s*${nome}\b`).test(testo);

// Whether every call in a text that hands the name on directly is of a function of the file
// whose parameters are all taken by value.
function dato_per_valore(testo, corpo, nome) {
  const chiamate = [...corpo.matchAll(new RegExp(String.raw`\b(${NOME})\s*\(([^()]*)\)`, 'g'))]
    .filter(([, , a]) => a.split(',').some((p) => p.trim() === nome));
  return chiamate.every(([, funzione]) => {
    const definita = testo.match(new RegExp(String.raw`\b${funzione}\s*\(([^()]*)\)\s*\{`));
    return definita !== null && !definita[1].includes('&');
  });
}

// The loop of main's body that holds line riga of a source's text, read as above:
// {nome, inizio, condizione, righe: [first, last]}, its start's and condition's texts and the
// lines of its body; null for a line in no loop so read.
export function ciclo_di(sorgente, riga) {
  const testo = senza_commenti(sorgente);
  const main = testo.match(/\bint\s+main\s*\([^()]*\)\s*\{/);
  if (main === null)
    return null;
  const aperta = main.index + main[0].length - 1;
  const fine = chiusa(testo, aperta);
  const intestazione = new RegExp(String.raw`\bfor\s*\(\s*${INTERO}\s+(${NOME})\s*=([^;]*);([^;]*);\s*(?:\+\+\s*(${NOME})|(${NOME})\s*\+\+)\s*\)\s*\{`, 'y');
  let profondita = 0;
  for (let k = aperta + 1; k < fine; k++) {
    profondita += testo[k] === '{' ? 1 : testo[k] === '}' ? -1 : 0;
    intestazione.lastIndex = k;
    // A statement of its own, not the body of an if, a loop or an else without braces.
    const da_solo = profondita === 0 && testo[k] === 'f' && /[;{}]$/.test(testo.slice(aperta, k).trimEnd());
    const m = da_solo ? intestazione.exec(testo) : null;
    if (m === null || (m[4] ?? m[5]) !== m[1])
      continue;
    const corpo_da = intestazione.lastIndex - 1;
    const corpo_a = chiusa(testo, corpo_da);
    const righe = [riga_di(testo, corpo_da) + 1, riga_di(testo, corpo_a)];
    if (riga < righe[0] || riga > righe[1])
      continue;
    const corpo = testo.slice(corpo_da + 1, corpo_a - 1);
    const la_riga = testo.split('\n')[riga - 1];
    const [, nome, inizio, condizione] = m;
    if (ALTRE_VIE.test(corpo) || cambiato(corpo, nome) || !dato_per_valore(testo, corpo, nome) || la_riga.split(';').length > 2)
      return null;
    return { nome, inizio: inizio.trim(), condizione: condizione.trim(), righe };
  }
  return null;
}

// Whether a name that a call's values give is changed in the code only where declared, so
// that the value it had before the loop is the value the call left.
function solo_dichiarato(testo, nome) {
  return senza_commenti(testo).split(/[;{}]/).filter((istruzione) => cambiato(istruzione, nome))
    .every((istruzione) => new RegExp(String.raw`^\s*(?:(?:const|static)\s+)*(?:float|double|int|auto)\b`).test(istruzione));
}

// The values that an expression's names have before the loop: those that the calls before it
// left, of names changed nowhere else, and those of const names worked out from their
// declarations, in valori. False where a name has neither.
function risolvi(espressione, testo, valori, funzioni, profondita = 0) {
  for (const [nome] of espressione.matchAll(new RegExp(NOME, 'g'))) {
    if (valori.has(nome) || funzioni.has(nome) || PROPRI.has(nome))
      continue;
    const trovate = dichiarazioni(testo, nome);
    if (trovate.length !== 1 || !trovate[0][2] || profondita > 10)
      return false;
    const [[tipo, suo]] = trovate;
    if (!risolvi(suo, testo, valori, funzioni, profondita + 1))
      return false;
    const { valore } = calcola(`static_cast<${tipo === 'auto' ? 'double' : tipo}>(${suo})`, valori, funzioni);
    valori.set(nome, { tipo: tipo === 'auto' ? 'double' : tipo, valore, globale: false });
  }
  return true;
}

// The counter of the loop that a call is made in, [name, value as text], from the run's calls
// (passi), the text of the call's file and codice(file, line), the promise of a line's code;
// null where none is read.
export async function contatore(chiamata, passi, testo, codice) {
  const ciclo = ciclo_di(testo, chiamata.riga);
  if (ciclo === null)
    return null;
  const { nome, inizio, condizione, righe: [da, a] } = ciclo;
  let primo_giro = Infinity;
  for (let n = da; n <= a; n++)
    primo_giro = Math.min(primo_giro, passi.primo_da(chiamata.file, n));
  const prima = passi.fatte_prima(primo_giro).filter((c) => c.file === chiamata.file);
  const codici = await Promise.all(prima.map((c) => codice(c.file, c.riga)));
  const valori = new Map([...valori_lasciati(prima, codici)].filter(([n]) => solo_dichiarato(testo, n)));
  const funzioni = funzioni_di(testo);
  try {
    if (!risolvi(inizio, testo, valori, funzioni))
      return null;
    const partenza = calcola(inizio, valori, funzioni);
    if (partenza.tipo !== 'int')
      return null;
    const valore = partenza.valore + chiamata.volta;
    valori.set(nome, { tipo: 'int', valore });
    if (!risolvi(condizione, testo, valori, funzioni))
      return null;
    return calcola(condizione, valori, funzioni).valore !== 0 ? [nome, meno(String(valore))] : null;
  } catch (e) {
    if (e instanceof NonLetto)
      return null;
    throw e;
  }
}
