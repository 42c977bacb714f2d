// The address of a run: the program it runs, and the input to type at its prompts, as a
// run to share gives them. Whatever the address holds is only ever typed, as keys are.

// What a key, a paste or the address may type: text, a tab as a blank, and no control
// character, neither C0 nor DEL nor C1 (U+0080 to U+009F), which a terminal would act on as
// it acts on an escape sequence (U+009B is CSI, U+009D OSC) and so draw what no program
// printed; and no format character (Unicode's Cf: U+200B, U+FEFF, U+202E...), which the
// screen does not show, so that what shows typed would not be what the program read.
export function battibile(testo) {
  return testo.replace(/\t/g, ' ').replace(/[\x00-\x1f\x7f-\x9f\p{Cf}]/gu, '');
}

// More than any run needs: a longer input is cut.
export const LUNGO = 10000;

// What the address asks for: the program's name, or none (chiesto); the program that runs,
// that one where it is among programmi and the first of them otherwise (nome); the lines to
// type, one at each prompt (righe); and whether the input then ends (fine), as Ctrl-D on an
// empty line ends it; and the step to show once the run has ended (passo), a call counted
// from the run's first, from 1, or none.
export function leggi_indirizzo(ricerca, programmi) {
  const parametri = new URLSearchParams(ricerca);
  const chiesto = parametri.get('programma');
  const nome = programmi.includes(chiesto) ? chiesto : programmi[0];
  const righe = (parametri.get('ingresso') ?? '').slice(0, LUNGO).split('\n').map(battibile);
  if (righe[righe.length - 1] === '')
    righe.pop();
  const passo = /^[1-9][0-9]{0,8}$/.test(parametri.get('passo') ?? '') ? Number(parametri.get('passo')) : null;
  return { chiesto, nome, righe, fine: parametri.get('fine') === '1', passo };
}

// The address of a run: its program, all that was sent to it so far, and whether its input
// has ended; cut where leggi_indirizzo cuts the input, at LUNGO characters, and then with no
// end of the input, which the cut leaves out; and the step on screen, where one is. Whether
// it was cut (tagliato) the page says.
export function indirizzo_di(nome, inviato, fine, passo = null) {
  const tagliato = inviato.length > LUNGO;
  const parametri = new URLSearchParams({ programma: nome });
  if (inviato !== '')
    parametri.set('ingresso', inviato.slice(0, LUNGO));
  if (fine && !tagliato)
    parametri.set('fine', '1');
  if (passo !== null)
    parametri.set('passo', String(passo));
  return { indirizzo: '?' + parametri.toString(), tagliato };
}
