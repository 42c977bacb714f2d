// A run stepped through once it has ended: Avanti and Indietro, and → and ← at the terminal,
// go through the calls that printed, in the program's order, each step marking the call's
// line of code, saying what it printed, showing the output up to it and no further, and
// explaining a chart row.
//   node web/tests/passi_test.mjs SITO NATIVI
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {
  attendi_passi, attendi_sorgente, clic, clicca_riga, indirizzo, nativi, nel_terminale, PROMPT, prova_su_pagina, radice, rispondi,
  TELEFONO, verifica, violazioni,
} from './banco.mjs';

const sorgente = (nome) => fs.readFileSync(path.join(radice, 'samples', '7-function', nome), 'utf8').split('\n');
// The number of the one line of the source that holds a text.
function riga_con(righe, testo) {
  const trovate = righe.flatMap((r, i) => (r.includes(testo) ? [i + 1] : []));
  if (trovate.length !== 1)
    throw new Error(`${testo}: ${trovate.length} lines`);
  return trovate[0];
}
const nativo = (programma, ingresso) => spawnSync(path.join(nativi, programma), { input: ingresso }).stdout.toString();

// What the page shows of the step on screen, the output up to it opened as a reader opens it.
async function passo(pagina) {
  return pagina.evaluate(() => (document.querySelector('#passo details').open = true) && ({
    titolo: document.getElementById('passo-titolo').textContent,
    inizio: document.getElementById('passo-inizio').hidden ? null : document.getElementById('passo-inizio').textContent,
    // As rendered: a run of blanks that the screen collapsed is not the program's.
    stampato: document.querySelector('#passo-chiamata code.stampato')?.innerText,
    chiamata: document.querySelector('#passo-chiamata code.chiamata')?.innerText,
    uscita: document.getElementById('passo-uscita').innerText,
    attuale: document.querySelector('#passo-uscita .attuale')?.textContent,
    segnate: [...document.querySelectorAll('#codice-sorgente .riga[aria-current="true"]')].map((r) => Number(r.dataset.numero)),
    file: document.getElementById('file-sorgente').textContent,
    spiegata: document.getElementById('spiegazione').hidden ? null : document.querySelector('#spiegazione h3').textContent,
    detto: document.getElementById('passo-detto').textContent,
    // What a call that prints nothing left in its variables, by their names.
    valori: Object.fromEntries([...document.querySelectorAll('#passo [data-variabile]')]
      .map((e) => [e.dataset.variabile, e.textContent.split(' = ')[1]])),
    // The page's own live regions, the status aside: the terminal's, xterm.js's, reads what
    // the screen shows.
    vivo: [...document.querySelectorAll('[aria-live]')].filter((r) => r.id !== 'stato' && !r.closest('#terminale'))
      .reduce((n, r) => n + r.textContent.length, 0),
  }));
}

// The step after a press, once its line of code is marked.
async function premi(pagina, come) {
  const prima = await pagina.evaluate(() => document.getElementById('passo-titolo').textContent);
  await come();
  // Past either end the step stays where it is.
  await pagina.waitForFunction((t) => document.getElementById('passo-titolo').textContent !== t, prima,
    { timeout: 2000 }).catch(() => {});
  await pagina.waitForFunction(() => document.querySelector('#codice-sorgente .riga[aria-current="true"]') !== null &&
    document.querySelector('#passo-chiamata code.chiamata')?.textContent);
  return passo(pagina);
}

const letterale = (t) => '"' + t.replace(/[\\"]/g, '\\$&').replace(/\n/g, '\\n').replace(/\t/g, '\\t') + '"';

prova_su_pagina('ostrel 0 0.1 stepped through, forward to the end and back', { viewport: { width: 1400, height: 1000 } }, async (pagina) => {
  const codice = sorgente('ostrel.cpp');
  const [P, L, R, X, A1, A2, A3, T, M, D, C] = ['stampa("\\n dammi', 'leggi(', 'stampa("\\n intervallo', 'stampa("%f\\t", x)',
    'allarga(y1', 'allarga(y2', 'allarga(y3', 'stampa(" le tre funzioni', 'stampa("\\nIl min', 'disegna_riga(',
    'chiudi_grafico('].map((t) => riga_con(codice, t));
  // The calls in the program's order, those that print nothing too, and what the table's
  // calls print, worked out by hand: f1(0.1) = 1.8, f2(0.1) = -5.1, f3(0.1) = 23.25 once
  // stored as floats.
  const righe = [P, L, R, X, A1, A2, A3, T, X, A1, A2, A3, T, M, D, D, C];
  const N = righe.length;
  const testi = ['\n ' + PROMPT.ostrel[0], '', '\n intervallo considerato  0.000000  0.100000\n',
    '0.000000\t', '', '', '', ' le tre funzioni =  4.000000\t-5.000000\t22.000000\n',
    '0.100000\t', '', '', '', ' le tre funzioni =  1.800000\t-5.100000\t23.250000\n',
    '\nIl min e il max sono   -5.100000  23.250000\n'];
  const silenziose = new Set([L, A1, A2, A3]);
  const uscita = nativo('ostrel', '0 0.1\n');
  await pagina.goto(indirizzo);
  // Every live region is there from the start, in no hidden part, and empty but the status.
  const vive = await pagina.evaluate(() => [...document.querySelectorAll('[aria-live], [role="status"]')]
    .filter((r) => !r.closest('#terminale'))
    .map((r) => ({ id: r.id, nascosta: r.closest('[hidden]') !== null, testo: r.id === 'stato' ? '' : r.textContent })));
  verifica('the live regions there, empty, from the start', vive.length >= 3 && vive.every((r) => !r.nascosta && r.testo === ''),
    JSON.stringify(vive));
  verifica('no step while the run goes on', await pagina.isHidden('#avanti') && await pagina.isHidden('#indietro'), 'shown');
  await rispondi(pagina, 'ostrel', ['0 0.1']);
  await attendi_sorgente(pagina);
  await attendi_passi(pagina);
  verifica('after the run, Indietro and Avanti', await pagina.isVisible('#avanti') && await pagina.isVisible('#indietro'), 'hidden');
  // The help names the buttons and the keys, in both languages.
  const aiuto = await pagina.textContent('.nota');
  verifica('the help names the step\'s buttons and keys', ['Indietro e Avanti', 'Back and\n    Forward', 'i tasti freccia \u2190 e \u2192',
    'the \u2190 and\n    \u2192 keys'].every((t) => aiuto.replace(/\s+/g, ' ').includes(t.replace(/\s+/g, ' '))), aiuto);

  const avanti = [];
  for (let k = 0; k < righe.length + 1; k++)
    avanti.push(await premi(pagina, () => clic(pagina, 'avanti')));
  verifica('forward: the lines marked in order, the last kept past the end',
    JSON.stringify(avanti.map((p) => p.segnate)) === JSON.stringify([...righe, C].map((r) => [r])),
    JSON.stringify(avanti.map((p) => p.segnate)));
  verifica('forward: each call shown as its line of code', avanti.every((p) => p.chiamata === codice[p.segnate[0] - 1].trim()),
    JSON.stringify(avanti.map((p) => p.chiamata)));
  verifica('forward: all in ostrel.cpp', avanti.every((p) => p.file === 'ostrel.cpp'), avanti.map((p) => p.file).join());
  verifica('forward: counted', avanti.every((p, k) => p.titolo.includes(`Chiamata ${Math.min(k, N - 1) + 1} di ${N}`)),
    avanti.map((p) => p.titolo).join(' | '));
  // What each call printed, in order, is the program's output, split where each call starts.
  const stampati = avanti.slice(0, N).map((p) => p.attuale);
  verifica('forward: the calls\' output together is the native output', stampati.join('') === uscita, JSON.stringify(stampati));
  verifica('forward: the table\'s calls print their values', JSON.stringify(stampati.slice(0, testi.length)) === JSON.stringify(testi),
    JSON.stringify(stampati.slice(0, testi.length)));
  verifica('forward: each call\'s output told as its literal, and none for a call that prints nothing',
    avanti.every((p) => (silenziose.has(p.segnate[0]) ? p.stampato === undefined : p.stampato === letterale(p.attuale))),
    JSON.stringify(avanti.map((p) => p.stampato)));
  // What leggi read, and how each allarga left Ymin and Ymax, worked out by hand: the values
  // 4, -5, 22, then 1.8, -5.1, 23.25, from the range [0, 0].
  const M_ = '\u2212';
  verifica('forward: leggi, the two ends read', JSON.stringify(avanti[1].valori) === JSON.stringify({ X1: '0.000000', X2: '0.100000' }),
    JSON.stringify(avanti[1].valori));
  const allargati = [4, 5, 6, 9, 10, 11].map((k) => [avanti[k].valori.Ymin, avanti[k].valori.Ymax]);
  verifica('forward: the six allarga, Ymin and Ymax as each leaves them', JSON.stringify(allargati) === JSON.stringify([
    ['0.000000', '4.000000'], [`${M_}5.000000`, '4.000000'], [`${M_}5.000000`, '22.000000'], [`${M_}5.000000`, '22.000000'],
    [`${M_}5.100000`, '22.000000'], [`${M_}5.100000`, '23.250000']]), JSON.stringify(allargati));
  verifica('forward: a call that prints, its values by their names, as it printed them or drew the row',
    JSON.stringify([avanti[2].valori, avanti[7].valori, avanti[13].valori, avanti[14].valori]) === JSON.stringify([
      { X1: '0.000000', X2: '0.100000' }, { I: '0', y1: '4.000000', y2: `${M_}5.000000`, y3: '22.000000' },
      { Ymin: `${M_}5.100000`, Ymax: '23.250000' }, { I: '0', x: '0.000000', Ymin: `${M_}5.100000`, intervallo: '0.472500' }]),
    JSON.stringify([avanti[2].valori, avanti[7].valori, avanti[13].valori, avanti[14].valori]));
  // The sample number of each call in a loop: 0 for x = 0, 1 for x = 0.1, in the table's
  // five calls a row and in the chart's one; none outside the loops.
  verifica('forward: I in each loop\'s calls, the sample number', JSON.stringify(avanti.map((p) => p.valori.I ?? null)) ===
    JSON.stringify([null, null, null, ...Array(5).fill('0'), ...Array(5).fill('1'), null, '0', '1', null, null]),
    JSON.stringify(avanti.map((p) => p.valori.I ?? null)));
  verifica('forward: allarga\'s value by its name', avanti[4].valori.y1 === '4.000000' && avanti[5].valori.y2 === `${M_}5.000000` &&
    avanti[11].valori.y3 === '23.250000', JSON.stringify([avanti[4].valori, avanti[5].valori, avanti[11].valori]));
  // Up to the call and no further, the line typed after the prompt.
  const fino_a = (k) => stampati[0] + (k > 0 ? '0 0.1\n' + stampati.slice(1, k + 1).join('') : '');
  const diverse = avanti.slice(0, N).flatMap((p, k) => (p.uscita === fino_a(k) ? [] : [`${k + 1}: ${JSON.stringify(p.uscita)}`]));
  verifica('forward: the output up to the call, no further', diverse.length === 0, diverse.join('\n'));
  // A table's line once its values are printed, by its x; a chart row by its X=.
  verifica('forward: a table line explained once its values are printed, a chart row, other calls not',
    JSON.stringify(avanti.map((p) => p.spiegata?.match(/X= \S+|x = \S+/)[0] ?? null)) ===
    JSON.stringify([...Array(7).fill(null), 'x = 0.000000', ...Array(4).fill(null), 'x = 0.100000', null, 'X= 0.000000', 'X= 0.100000',
      null, null]),
    JSON.stringify(avanti.map((p) => p.spiegata)));
  verifica('forward: nothing said of calls let go', avanti.every((p) => p.inizio === null), avanti[0].inizio);
  // A screen reader hears one short sentence a step: all the live regions hold, on a chart
  // row's step, at most 400 characters, the status aside.
  verifica('forward: one short sentence a step', avanti.every((p) => p.detto.length > 0 && p.vivo <= 400),
    JSON.stringify(avanti.map((p) => [p.detto, p.vivo])));
  const difetti = await violazioni(pagina);
  verifica('a step on screen: no WCAG 2.1 AA violation', difetti.length === 0, difetti.join('; '));

  // Back with ← at the terminal, to the first call and one press past it, from the last call,
  // which a click on its line, the chart's closing line, makes the step; the click gives the
  // terminal the keys too.
  await clicca_riga(pagina, ' FINE DEL GRAFICO');
  await pagina.waitForFunction((t) => document.getElementById('passo-titolo').textContent.startsWith(t), `Chiamata ${N} di ${N}`);
  const indietro = [];
  for (let k = 0; k < righe.length; k++)
    indietro.push(await premi(pagina, () => pagina.keyboard.press('ArrowLeft')));
  verifica('back with ←: the lines marked in reverse order',
    JSON.stringify(indietro.map((p) => p.segnate)) === JSON.stringify([...righe.slice(0, N - 1).reverse(), P].map((r) => [r])),
    JSON.stringify(indietro.map((p) => p.segnate)));
  verifica('back: the output up to the call again', indietro[N - 2].uscita === fino_a(0) && indietro[0].uscita === fino_a(N - 2),
    JSON.stringify([indietro[N - 2].uscita, indietro[0].uscita]));
  const di_nuovo = await premi(pagina, () => pagina.keyboard.press('ArrowRight'));
  verifica('→ at the terminal steps forward', di_nuovo.segnate[0] === L, JSON.stringify(di_nuovo.segnate));
  verifica('the terminal took no key as typed', (await pagina.evaluate(() => window.funzioni.testo())).includes('FINE') &&
    !(await pagina.evaluate(() => window.funzioni.testo())).includes('[D'), 'typed');

  // A new run has nothing to step through until it ends.
  await clic(pagina, 'ricomincia');
  await pagina.waitForFunction(() => document.getElementById('avanti').hidden && document.getElementById('passo').hidden);
  verifica('Ricomincia: no step', true, '');
});

// vandry's calls, its prompts among them, and the line typed after each.
prova_su_pagina('vandry 0 0, 4 3, 8 0 stepped through: its calls in order', { viewport: { width: 1400, height: 1000 } }, async (pagina) => {
  const codice = sorgente('vandry.cpp');
  const [P1, L1, P2, L2, P3, L3, A1, A2, A3, A4, B, D, V, R, C] = ['punto 1 X1', 'leggi(X1', 'punto 2 X2', 'leggi(X2',
    'punto 3 X3', 'leggi(X3', 'allarga(X2', 'allarga(X3', 'allarga(Y2', 'allarga(Y3', 'stampa("\\n minX', 'stampa("\\n deltaX',
    'stampa("\\n %f  %f %f  %f ", x', 'disegna_riga(', 'chiudi_grafico('].map((t) => riga_con(codice, t));
  await pagina.goto(indirizzo + '?programma=vandry');
  await rispondi(pagina, 'vandry', ['0 0', '4 3', '8 0']);
  await attendi_sorgente(pagina);
  await attendi_passi(pagina);
  const passi = [];
  let p = null;
  do {
    p = await premi(pagina, () => clic(pagina, 'avanti'));
    passi.push(p);
  } while (!p.titolo.match(/Chiamata (\d+) di \1\b/) && passi.length < 400);
  const uscita = nativo('vandry', '0 0\n4 3\n8 0\n');
  // The table's rows, and the chart's, as many as the native run prints.
  const tabella = uscita.split('\n').filter((r) => /^ -?\d+\.\d{6}  /.test(r)).length;
  const grafico = uscita.split('\n').filter((r) => r.startsWith('X= ')).length;
  const attese = [P1, L1, P2, L2, P3, L3, A1, A2, A3, A4, B, D, ...Array(tabella).fill(V), ...Array(grafico).fill(R), C];
  verifica(`vandry: ${attese.length} calls marked in order`, JSON.stringify(passi.map((q) => q.segnate[0])) === JSON.stringify(attese),
    JSON.stringify(passi.map((q) => q.segnate[0])));
  verifica('vandry: the calls\' output together is the native output', passi.map((q) => q.attuale).join('') === uscita, '');
  // Each step's values are the native run's numbers: the box, the steps, and each table row's
  // x and three values, read off the native output.
  const meno = (t) => t.replace(/^-/, '\u2212');
  const [Xmin, Xmax, Ymin, Ymax] = uscita.match(/minX {2}(\S+) maxX (\S+) minY (\S+) maxY (\S+)/).slice(1).map(meno);
  const [deltaX, deltaY] = uscita.match(/deltaX e Y {2}(\S+) {3}(\S+)/).slice(1).map(meno);
  verifica('vandry: the box and the steps, as the native run prints them', JSON.stringify([passi[10].valori, passi[11].valori]) ===
    JSON.stringify([{ Xmin, Xmax, Ymin, Ymax }, { deltaX, deltaY }]), JSON.stringify([passi[10].valori, passi[11].valori]));
  const nativi = uscita.split('\n').filter((r) => /^ -?\d+\.\d{6}  /.test(r)).map((r) => r.trim().split(/\s+/).map(meno));
  const nella_tabella = passi.filter((q) => q.segnate[0] === V);
  const diverse = nella_tabella.flatMap((q, i) => {
    const [x, y1, y2, y3] = nativi[i] ?? [];
    return JSON.stringify(q.valori) === JSON.stringify({ I: String(i), x, y1, y2, y3 }) ? [] : [`${i}: ${JSON.stringify(q.valori)}`];
  });
  verifica('vandry: each table row\'s step, its I, x and the three values as the native run prints them',
    nella_tabella.length === nativi.length && diverse.length === 0, diverse.slice(0, 3).join('\n'));
  const righe_del_grafico = passi.filter((q) => q.segnate[0] === R).map((q) => q.valori.I);
  verifica('vandry: each chart row\'s I, 0 to 100', JSON.stringify(righe_del_grafico) === JSON.stringify([...Array(grafico).keys()].map(String)),
    JSON.stringify(righe_del_grafico));
  const ultimo = passi[passi.length - 1].uscita;
  verifica('vandry: at the end, the whole run with the lines typed', ultimo ===
    uscita.replace(PROMPT.vandry[0], '$&0 0\n').replace(PROMPT.vandry[1], '$&4 3\n').replace(PROMPT.vandry[2], '$&8 0\n'),
    JSON.stringify(ultimo.slice(0, 300)));
});

// A run longer than the calls kept: the steps start at the first kept, and say so.
prova_su_pagina('a long run stepped through from the calls kept, which it says', { viewport: { width: 1400, height: 1000 } }, async (pagina) => {
  await pagina.goto(indirizzo);
  await rispondi(pagina, 'ostrel', ['0 1000']);
  await attendi_sorgente(pagina);
  await attendi_passi(pagina);
  // 10,001 rows: five calls each in the table, x, the three allarga and the values, one in
  // the chart; and the prompt, the read, the range, the min and max and the chart's end.
  const tutte = 6 * 10001 + 5;
  const fine = await premi(pagina, () => clic(pagina, 'indietro'));
  verifica('back from none: the last call, chiudi_grafico', fine.titolo.includes(`Chiamata ${tutte} di ${tutte}`) &&
    fine.segnate[0] === riga_con(sorgente('ostrel.cpp'), 'chiudi_grafico('), fine.titolo + ' ' + fine.segnate);
  const [, da] = fine.inizio?.match(/si parte dalla chiamata (\d+)/) ?? [];
  verifica('where the steps start, said in both languages', da !== undefined && Number(da) > 1 &&
    fine.inizio.includes(`start at call ${da}`), fine.inizio);
  const tenute = await pagina.evaluate(() => document.querySelectorAll('#passo-uscita > span').length);
  verifica('the calls kept are those after it', Number(da) + tenute - 1 === tutte, `${da} + ${tenute}`);
  verifica('the output shown ends with the last call\'s', fine.attuale === '\n FINE DEL GRAFICO\n\n\n' &&
    fine.uscita.endsWith(fine.attuale), JSON.stringify(fine.uscita.slice(-80)));
  // The first step is the earliest call kept; the chart's first row is one press away: the
  // prompt, the read, the range and the table's five calls a row come before it, and the min
  // and max.
  const primo = await premi(pagina, () => clic(pagina, 'primo'));
  verifica('the first step: the earliest call kept', primo.titolo.includes(`Chiamata ${da} di ${tutte}`), primo.titolo);
  const grafico = await premi(pagina, () => clic(pagina, 'al-grafico'));
  verifica('to the chart: its first row', grafico.titolo.includes(`Chiamata ${3 + 5 * 10001 + 2} di ${tutte}`) &&
    grafico.spiegata?.includes('X= 0.000000') && grafico.valori.I === '0', `${grafico.titolo} ${grafico.spiegata} ${grafico.valori.I}`);
  // I counts the rows however many calls were let go: the chart's last is the sample 10000.
  await premi(pagina, () => clic(pagina, 'ultimo'));
  const ultima = await premi(pagina, () => clic(pagina, 'indietro'));
  verifica('the chart\'s last row: I = 10000', ultima.valori.I === '10000' && ultima.spiegata?.includes('X= 1000.000000'),
    `${ultima.valori.I} ${ultima.spiegata}`);
});

// Moving freely through a run: a click on a line makes its call the step, so that Avanti
// goes on from there; End, Home and G at the terminal, and the buttons beside Indietro and
// Avanti, go to the last call, the first, and the chart's first row.
prova_su_pagina('moving freely: from a line clicked, to either end, to the chart', { viewport: { width: 1400, height: 1000 } }, async (pagina) => {
  const codice = sorgente('ostrel.cpp');
  const [P, M, D, C] = ['stampa("\\n dammi', 'stampa("\\nIl min', 'disegna_riga(', 'chiudi_grafico('].map((t) => riga_con(codice, t));
  await pagina.goto(indirizzo);
  await rispondi(pagina, 'ostrel', ['0 0.1']);
  await attendi_sorgente(pagina);
  await attendi_passi(pagina);
  const prima = await pagina.evaluate(() => window.funzioni.testo());
  const cliccata = await premi(pagina, () => clicca_riga(pagina, 'Il min e il max'));
  verifica('a click on a line: its call the step', cliccata.titolo.startsWith('Chiamata 14 di 17') &&
    cliccata.segnate.join() === String(M), `${cliccata.titolo} ${cliccata.segnate}`);
  const dopo = await premi(pagina, () => clic(pagina, 'avanti'));
  verifica('Avanti from there: the chart\'s first row', dopo.titolo.startsWith('Chiamata 15 di 17') &&
    dopo.segnate.join() === String(D) && dopo.spiegata?.includes('X= 0.000000'), `${dopo.titolo} ${dopo.segnate} ${dopo.spiegata}`);
  // The click gave the terminal the keys.
  const mosse = [['End', 17, C], ['Home', 1, P], ['g', 15, D], ['End', 17, C], ['G', 15, D]];
  for (const [tasto, n, riga] of mosse) {
    const visto = await premi(pagina, () => pagina.keyboard.press(tasto));
    verifica(`${tasto} at the terminal: call ${n}`, visto.titolo.startsWith(`Chiamata ${n} di 17`) && visto.segnate.join() === String(riga),
      `${visto.titolo} ${visto.segnate}`);
  }
  verifica('the terminal took none of those keys as typed', await pagina.evaluate(() => window.funzioni.testo()) === prima, 'typed');
  for (const [id, n, riga] of [['primo', 1, P], ['ultimo', 17, C], ['al-grafico', 15, D]]) {
    const visto = await premi(pagina, () => clic(pagina, id));
    verifica(`#${id}: call ${n}`, visto.titolo.startsWith(`Chiamata ${n} di 17`) && visto.segnate.join() === String(riga),
      `${visto.titolo} ${visto.segnate}`);
  }
});

// A moment shared: the link and the embed code hold the step on screen, and the link opened
// in a new page shows that step, marked in the terminal, the code and the step's text.
prova_su_pagina('a moment shared: the step in the link, opened where it was', { viewport: { width: 1400, height: 1000 } }, async (pagina, altra) => {
  const codice = sorgente('ostrel.cpp');
  const D = riga_con(codice, 'disegna_riga(');
  await pagina.goto(indirizzo + '?ingresso=' + encodeURIComponent('0 0.1\n'));
  await attendi_sorgente(pagina);
  await attendi_passi(pagina);
  await pagina.waitForFunction(() => !document.getElementById('al-grafico').hidden);
  await premi(pagina, () => clic(pagina, 'al-grafico'));
  await premi(pagina, () => clic(pagina, 'avanti'));
  const link = new URL(await pagina.evaluate(() => document.getElementById('collegamento').href));
  verifica('the link holds the step and the input', link.searchParams.get('passo') === '16' &&
    link.searchParams.get('ingresso') === '0 0.1\n', link.search);
  await clic(pagina, 'incorpora');
  await pagina.waitForFunction(() => document.getElementById('codice-incorporato').textContent !== '');
  const incorporato = await pagina.textContent('#codice-incorporato');
  verifica('the embed code holds it too', incorporato.includes(`src="${link.href.replace(/&/g, '&amp;')}"`), incorporato);
  const aperta = await altra({ viewport: { width: 1400, height: 1000 } });
  await aperta.goto(link.href);
  await aperta.waitForFunction(() => document.getElementById('passo-titolo').textContent.startsWith('Chiamata 16 di 17') &&
    document.querySelector('#passo-chiamata code.chiamata')?.textContent && document.querySelector('.xterm-screen .passo-attuale') &&
    document.querySelector('#spiegazione h3') && document.querySelector('#codice-sorgente .riga[aria-current="true"]'));
  const visto = await passo(aperta);
  const { incorniciato } = await nel_terminale(aperta);
  verifica('opened: the step, marked in the code and quoted', visto.segnate.join() === String(D) &&
    visto.chiamata === codice[D - 1].trim() && visto.spiegata?.includes('X= 0.100000'), JSON.stringify(visto));
  verifica('opened: its row framed in the terminal', incorniciato.startsWith('X= 0.100000'), incorniciato);
});

// On a phone: a tap steps, the step shows its call and what it printed on the screen's width,
// and the page stays as wide as the screen.
prova_su_pagina('a phone: a run stepped through with taps', TELEFONO, async (pagina) => {
  const codice = sorgente('ostrel.cpp');
  await pagina.goto(indirizzo);
  await rispondi(pagina, 'ostrel', ['0 0.1']);
  await attendi_sorgente(pagina);
  await attendi_passi(pagina);
  await pagina.tap('#avanti');
  await pagina.waitForFunction(() => document.querySelector('#passo-chiamata code.chiamata')?.textContent);
  await pagina.tap('#avanti');
  await pagina.waitForFunction(() => document.getElementById('passo-titolo').textContent.includes('Chiamata 2 di 17'));
  await pagina.tap('#avanti');
  await pagina.waitForFunction(() => document.getElementById('passo-titolo').textContent.includes('Chiamata 3 di 17') &&
    document.querySelector('#passo-chiamata code.chiamata')?.textContent);
  const p = await passo(pagina);
  verifica('a phone: the third call, after the read, the range line, told as its code', p.chiamata === codice[riga_con(codice, 'stampa("\\n intervallo') - 1].trim(),
    p.chiamata);
  const misure = await pagina.evaluate(() => {
    const passo = document.getElementById('passo').getBoundingClientRect();
    return { pagina: document.documentElement.scrollWidth, sinistra: passo.left, destra: passo.right, schermo: innerWidth };
  });
  verifica('a phone: the step within the screen, the page no wider', misure.pagina <= misure.schermo &&
    misure.sinistra >= 0 && misure.destra <= misure.schermo, JSON.stringify(misure));
});
