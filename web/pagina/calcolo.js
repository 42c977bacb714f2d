// A value of the table worked out again from the program's source as C++ works it out: each
// operation in int, float or double as its operands' types make it, each conversion where
// the code or a declaration makes it. It reads the few kinds of code that the programs' own
// functions are written in: literals, names, static_cast, unary minus and !, the four
// operations, comparisons, && and ||, calls of the file's functions and of the chart module's
// indice with its value_or, INT_MIN and INT_MAX, and in a function's body a declaration, a
// return, and an if whose condition does not hold (one that holds would take the call
// elsewhere). Anything else gives no answer: calcola throws NonLetto.

import { meno } from './chiamata.js';

export class NonLetto extends Error {}

// Comments and string literals out, so that neither is read as code; a string stays as "".
// A comment leaves its line breaks, so that the code keeps its lines' numbers.
export const senza_commenti = (testo) =>
  testo.replace(/\/\/[^\n]*|\/\*[\s\S]*?\*\/|"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*'/g,
    (t) => (t[0] === '"' ? '""' : t[0] === "'" ? "'a'" : ' ' + t.replace(/[^\n]/g, '')));

const PEZZO = /\s*(?:([0-9]+\.[0-9]*(?:[eE][-+]?[0-9]+)?[fF]?|\.[0-9]+(?:[eE][-+]?[0-9]+)?[fF]?|[0-9]+[eE][-+]?[0-9]+[fF]?|[0-9]+)|([A-Za-z_][A-Za-z_0-9]*)|(""|'a'|==|!=|<=|>=|&&|\|\||::|[-+*/()<>,!{};=.]))/y;

function pezzi(testo) {
  const tutti = [];
  let fine = 0;
  for (PEZZO.lastIndex = 0; ; fine = PEZZO.lastIndex) {
    const m = PEZZO.exec(testo);
    if (m === null)
      break;
    tutti.push(m[1] !== undefined ? { numero: m[1] } : m[2] !== undefined ? { nome: m[2] } : { segno: m[3] });
  }
  if (testo.slice(fine).trim() !== '')
    throw new NonLetto(testo.slice(fine, fine + 20));
  return tutti;
}

const TIPI = ['int', 'float', 'double'];
const INT_MAX = 2 ** 31 - 1;
const INT_MIN = -INT_MAX - 1;
const COSTANTI = { INT_MIN, INT_MAX };
// The names that an expression may hold which are no values of the program's.
export const PROPRI = new Set([...TIPI, 'static_cast', 'indice', 'value_or', ...Object.keys(COSTANTI)]);

// A value of a type, converted as C++ converts it; an int that the value does not fit is
// undefined behaviour, which no answer can show.
function converti(valore, tipo) {
  if (tipo === 'double')
    return valore;
  if (tipo === 'float')
    return Math.fround(valore);
  const t = Math.trunc(valore);
  if (!(t >= INT_MIN && t <= INT_MAX))
    throw new NonLetto('int');
  return t;
}

// Reads tokens into a tree: {numero, tipo} | {nome} | {cast, e} | {unario, e} | {op, a, b} |
// {chiama, argomenti} | {metodo, di, argomenti}.
class Lettore {
  constructor(tutti) {
    this.tutti = tutti;
    this.i = 0;
  }

  guarda(segno) { return this.tutti[this.i]?.segno === segno; }

  prendi(segno) {
    if (!this.guarda(segno))
      throw new NonLetto(segno);
    this.i++;
  }

  nome() {
    const n = this.tutti[this.i]?.nome;
    if (n === undefined)
      throw new NonLetto('nome');
    this.i++;
    return n;
  }

  fine() { return this.i >= this.tutti.length; }

  espressione() { return this.binaria(0); }

  binaria(livello) {
    const LIVELLI = [['||'], ['&&'], ['==', '!='], ['<', '>', '<=', '>='], ['+', '-'], ['*', '/']];
    if (livello === LIVELLI.length)
      return this.unaria();
    let a = this.binaria(livello + 1);
    for (let op; (op = LIVELLI[livello].find((s) => this.guarda(s))) !== undefined;) {
      this.i++;
      a = { op, a, b: this.binaria(livello + 1) };
    }
    return a;
  }

  unaria() {
    for (const unario of ['-', '+', '!'])
      if (this.guarda(unario)) {
        this.i++;
        return { unario, e: this.unaria() };
      }
    return this.primaria();
  }

  primaria() {
    const pezzo = this.tutti[this.i];
    if (pezzo?.numero !== undefined) {
      this.i++;
      const t = pezzo.numero;
      // An integer with a leading 0 is octal, which is not read here.
      if (/^0[0-9]/.test(t))
        throw new NonLetto(t);
      if (/^[0-9]+$/.test(t))
        return { numero: converti(Number(t), 'int'), tipo: 'int', testo: t };
      if (/[fF]$/.test(t))
        return { numero: Math.fround(Number(t.slice(0, -1))), tipo: 'float', testo: t };
      return { numero: Number(t), tipo: 'double', testo: t };
    }
    if (this.guarda('(')) {
      this.i++;
      const e = this.espressione();
      this.prendi(')');
      return { parentesi: e };
    }
    const n = this.nome();
    if (n === 'static_cast') {
      this.prendi('<');
      const cast = this.nome();
      if (!TIPI.includes(cast))
        throw new NonLetto(cast);
      this.prendi('>');
      this.prendi('(');
      const e = this.espressione();
      this.prendi(')');
      return { cast, e };
    }
    if (!this.guarda('('))
      return { nome: n };
    let nodo = { chiama: n, argomenti: this.argomenti() };
    while (this.guarda('.')) {
      this.i++;
      nodo = { metodo: this.nome(), di: nodo, argomenti: this.argomenti() };
    }
    return nodo;
  }

  // A call's arguments, in their parentheses.
  argomenti() {
    this.prendi('(');
    const argomenti = [];
    while (!this.guarda(')')) {
      argomenti.push(this.espressione());
      if (!this.guarda(')'))
        this.prendi(',');
    }
    this.i++;
    return argomenti;
  }
}

// The functions of a source file: name → {tipo, parametri: [[tipo, name]], corpo: tokens}.
export function funzioni_di(sorgente) {
  const testo = senza_commenti(sorgente);
  const trovate = new Map();
  const inizio = /(?:^|[\s;}])(float|double|int)\s+([A-Za-z_][A-Za-z_0-9]*)\s*\(([^()]*)\)\s*\{/g;
  for (let m; (m = inizio.exec(testo)) !== null;) {
    let profondita = 1;
    let k = inizio.lastIndex;
    for (; k < testo.length && profondita > 0; k++)
      profondita += testo[k] === '{' ? 1 : testo[k] === '}' ? -1 : 0;
    const parametri = m[3].trim() === '' ? [] : m[3].split(',').map((p) => p.trim().match(/^(?:const\s+)?(float|double|int)\s+([A-Za-z_][A-Za-z_0-9]*)$/));
    if (parametri.every((p) => p !== null) && !trovate.has(m[2]))
      trovate.set(m[2], { tipo: m[1], parametri: parametri.map((p) => [p[1], p[2]]), corpo: testo.slice(inizio.lastIndex, k - 1) });
  }
  return trovate;
}

// The declarations of a name that the source makes with a value: [type, expression's text,
// whether it is const].
export function dichiarazioni(sorgente, nome) {
  const testo = senza_commenti(sorgente);
  const trovate = [];
  const dichiara = new RegExp(`(?:^|[\\s;{(])(const\\s+)?(float|double|int|auto)\\s+${nome}\\s*=([^;]*);`, 'g');
  for (let m; (m = dichiara.exec(testo)) !== null;)
    trovate.push([m[2], m[3].trim(), m[1] !== undefined]);
  return trovate;
}

// Works out an expression's text with the values of names given (valori: name → {tipo,
// valore, testo}, testo as the program printed it) and the file's functions. Returns
// {tipo, valore, passi, testo}: each step of the work in the order made, {tipo, a, op, b,
// valore} for an operation, {tipo, da, valore} for a conversion in_tipo tells, {chiama,
// argomenti} for a call with its parameters' values, {nome, testo} for a name declared in its
// body and {ritorna, testo} for its return, each before its work; testo, the expression with
// the values put in, as it reads; and sola, the function's name where the expression is a
// call of it alone, converted or not.
export function calcola(espressione, valori, funzioni) {
  const passi = [];
  const lettore = new Lettore(pezzi(espressione));
  const albero = lettore.espressione();
  if (!lettore.fine())
    throw new NonLetto(espressione);
  const { tipo, valore } = valuta(albero, valori, funzioni, passi, 0);
  let sola = albero;
  while (sola.cast || sola.parentesi)
    sola = sola.e ?? sola.parentesi;
  return { tipo, valore, passi, testo: scrivi(albero, valori), sola: sola.chiama ?? null };
}

// A conversion, with its step where it changes the value's type past what its digits show:
// a double rounded to a float, a real truncated to an int.
function in_tipo(v, tipo, passi) {
  const valore = converti(v.valore, tipo);
  if (tipo !== v.tipo && v.tipo !== 'int' && !(v.tipo === 'float' && tipo === 'double'))
    passi.push({ tipo, da: v, valore });
  return { tipo, valore };
}

function comune(a, b) {
  return a === 'double' || b === 'double' ? 'double' : a === 'float' || b === 'float' ? 'float' : 'int';
}

function valuta(nodo, valori, funzioni, passi, profondita) {
  const giu = (n) => valuta(n, valori, funzioni, passi, profondita);
  if (nodo.numero !== undefined)
    return { tipo: nodo.tipo, valore: nodo.numero };
  if (nodo.parentesi)
    return giu(nodo.parentesi);
  if (nodo.nome !== undefined) {
    const v = valori.get(nodo.nome) ?? (nodo.nome in COSTANTI ? { tipo: 'int', valore: COSTANTI[nodo.nome] } : undefined);
    if (v === undefined)
      throw new NonLetto(nodo.nome);
    return { tipo: v.tipo, valore: v.valore };
  }
  if (nodo.metodo !== undefined)
    return value_or(nodo, giu);
  if (nodo.cast)
    return in_tipo(giu(nodo.e), nodo.cast, passi);
  if (nodo.unario) {
    const v = giu(nodo.e);
    if (nodo.unario === '!')
      return { tipo: 'int', valore: v.valore === 0 ? 1 : 0 };
    const tipo = comune(v.tipo, 'int');
    return { tipo, valore: converti(nodo.unario === '-' ? -v.valore : v.valore, tipo) };
  }
  if (nodo.op === '&&' || nodo.op === '||') {
    const a = giu(nodo.a).valore !== 0;
    if (a === (nodo.op === '||'))
      return { tipo: 'int', valore: a ? 1 : 0 };
    return { tipo: 'int', valore: giu(nodo.b).valore !== 0 ? 1 : 0 };
  }
  if (nodo.op) {
    const a = giu(nodo.a);
    const b = giu(nodo.b);
    const tipo = comune(a.tipo, b.tipo);
    const [x, y] = [converti(a.valore, tipo), converti(b.valore, tipo)];
    const confronto = { '==': x === y, '!=': x !== y, '<': x < y, '>': x > y, '<=': x <= y, '>=': x >= y }[nodo.op];
    if (confronto !== undefined)
      return { tipo: 'int', valore: confronto ? 1 : 0 };
    if (tipo === 'int' && nodo.op === '/' && y === 0)
      throw new NonLetto('/ 0');
    const esatto = { '+': x + y, '-': x - y, '*': x * y, '/': x / y }[nodo.op];
    const valore = converti(tipo === 'int' && nodo.op === '/' ? Math.trunc(esatto) : esatto, tipo);
    if (tipo !== 'int')
      passi.push({ tipo, a: { tipo, valore: x }, op: nodo.op, b: { tipo, valore: y }, valore });
    return { tipo, valore };
  }
  return chiama(nodo, valori, funzioni, passi, profondita);
}

// The chart module's indice (reale.h): the int that a double truncates to toward zero, none
// where it is not a number or its truncation does not fit.
function indice(q, passi) {
  const fuori = !(Math.trunc(q.valore) >= INT_MIN && Math.trunc(q.valore) <= INT_MAX);
  return { tipo: 'optional', valore: fuori ? null : in_tipo(q, 'int', passi).valore };
}

// An optional's value_or(d): its value, else d as an int.
function value_or(nodo, giu) {
  const di = giu(nodo.di);
  if (nodo.metodo !== 'value_or' || di.tipo !== 'optional' || nodo.argomenti.length !== 1)
    throw new NonLetto(nodo.metodo);
  return { tipo: 'int', valore: di.valore ?? converti(giu(nodo.argomenti[0]).valore, 'int') };
}

// A call of one of the file's functions: its arguments in its parameters' types, then its
// body's statements until its return.
function chiama(nodo, valori, funzioni, passi, profondita) {
  if (nodo.chiama === 'indice' && !funzioni.has('indice') && nodo.argomenti.length === 1)
    return indice(in_tipo(valuta(nodo.argomenti[0], valori, funzioni, passi, profondita), 'double', passi), passi);
  const funzione = funzioni.get(nodo.chiama);
  if (funzione === undefined || funzione.parametri.length !== nodo.argomenti.length || profondita > 20)
    throw new NonLetto(nodo.chiama);
  const argomenti = nodo.argomenti.map((a) => valuta(a, valori, funzioni, passi, profondita));
  const suoi = new Map([...valori].filter(([, v]) => v.globale));
  funzione.parametri.forEach(([tipo, nome], i) => {
    const { valore } = in_tipo(argomenti[i], tipo, passi);
    const arrivato = nodo.argomenti[i].nome !== undefined ? valori.get(nodo.argomenti[i].nome).testo : undefined;
    suoi.set(nome, { tipo, valore, testo: arrivato });
  });
  passi.push({ chiama: nodo.chiama, argomenti: funzione.parametri.map(([, nome]) => [nome, suoi.get(nome)]) });
  const lettore = new Lettore(pezzi(funzione.corpo));
  while (!lettore.fine()) {
    if (lettore.guarda('{') || lettore.guarda(';'))
      throw new NonLetto('{');
    const primo = lettore.tutti[lettore.i].nome;
    if (primo === 'return') {
      lettore.i++;
      const e = lettore.espressione();
      lettore.prendi(';');
      passi.push({ ritorna: nodo.chiama, testo: scrivi(e, suoi) });
      return in_tipo(valuta(e, suoi, funzioni, passi, profondita + 1), funzione.tipo, passi);
    }
    if (primo === 'if') {
      lettore.i++;
      lettore.prendi('(');
      const condizione = lettore.espressione();
      lettore.prendi(')');
      if (valuta(condizione, suoi, funzioni, [], profondita + 1).valore !== 0)
        throw new NonLetto('if');
      salta_istruzione(lettore);
      if (lettore.tutti[lettore.i]?.nome === 'else')
        throw new NonLetto('else');
      continue;
    }
    if (primo === 'const')
      lettore.i++;
    const tipo = lettore.nome();
    if (!TIPI.includes(tipo) && tipo !== 'auto')
      throw new NonLetto(tipo);
    const nome = lettore.nome();
    lettore.prendi('=');
    const e = lettore.espressione();
    lettore.prendi(';');
    passi.push({ nome, testo: scrivi(e, suoi) });
    const v = valuta(e, suoi, funzioni, passi, profondita + 1);
    suoi.set(nome, tipo === 'auto' ? v : in_tipo(v, tipo, passi));
  }
  throw new NonLetto('return');
}

// Past a statement not taken: a block, or one up to its semicolon.
function salta_istruzione(lettore) {
  if (!lettore.guarda('{')) {
    while (!lettore.fine() && !lettore.guarda(';'))
      lettore.i++;
    lettore.prendi(';');
    return;
  }
  let profondita = 0;
  do {
    if (lettore.fine())
      throw new NonLetto('}');
    profondita += lettore.guarda('{') ? 1 : lettore.guarda('}') ? -1 : 0;
    lettore.i++;
  } while (profondita > 0);
}

// A value in the digits that give it back exactly, as a plain decimal; inf and nan as C
// prints them, and a true minus sign.
export function cifre(valore) {
  if (Number.isNaN(valore))
    return 'nan';
  if (!Number.isFinite(valore))
    return valore > 0 ? 'inf' : '\u2212inf';
  const [mantissa, esponente = '0'] = String(Math.abs(valore)).split('e');
  const [intera, frazione = ''] = mantissa.split('.');
  const e = Number(esponente);
  const tutte = intera + frazione;
  const virgola = intera.length + e;
  const testo = virgola <= 0 ? '0.' + '0'.repeat(-virgola) + tutte
    : virgola >= tutte.length ? tutte + '0'.repeat(virgola - tutte.length)
      : tutte.slice(0, virgola) + '.' + tutte.slice(virgola);
  const pulito = testo.replace(/^0+(?=[0-9])/, '');
  return (valore < 0 || Object.is(valore, -0) ? '\u2212' : '') + pulito;
}

// An operator as a reader writes it, and an operand after one, in parentheses where negative.
export const SEGNI = { '*': '\u00d7', '-': '\u2212', '+': '+', '/': '/' };
export const fra_parentesi = (t) => (t.startsWith('\u2212') ? `(${t})` : t);

// An expression as it reads with its values put in: the casts left out, × for *, − for -.
function scrivi(nodo, valori) {
  const giu = (n) => scrivi(n, valori);
  if (nodo.numero !== undefined)
    return nodo.testo.replace(/[fF]$/, '');
  if (nodo.nome !== undefined) {
    const v = valori.get(nodo.nome);
    return v === undefined ? nodo.nome : (v.testo === undefined ? cifre(v.valore) : meno(v.testo));
  }
  if (nodo.parentesi)
    return `(${giu(nodo.parentesi)})`;
  if (nodo.cast)
    return giu(nodo.e);
  if (nodo.unario)
    return (nodo.unario === '-' ? '\u2212' : nodo.unario) + giu(nodo.e);
  if (nodo.op)
    return `${giu(nodo.a)} ${SEGNI[nodo.op] ?? nodo.op} ${fra_parentesi(giu(nodo.b))}`;
  const chiamata = `${nodo.metodo ?? nodo.chiama}(${nodo.argomenti.map(giu).join(', ')})`;
  return nodo.metodo === undefined ? chiamata : `${giu(nodo.di)}.${chiamata}`;
}
