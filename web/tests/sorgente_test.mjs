// The source beside the terminal: the program's file, whole and coloured, its manual pages,
// and each line of output linked to the line of code that printed it.
import fs from 'node:fs';
import path from 'node:path';
import {
  attendi_prompt, attendi_sorgente, clicca_riga, digita, indirizzo, prova_su_pagina, radice, rispondi, TELEFONO,
  verifica, violazioni,
} from './banco.mjs';

function sorgente(file) {
  return fs.readFileSync(path.join(radice, file.endsWith('.cpp') && !file.startsWith('chart')
    ? path.join('samples', '7-function', file) : path.join('chart', file)), 'utf8');
}

// What the source box shows: its file's name, its text, the number of each line.
async function nel_riquadro(pagina) {
  return pagina.evaluate(() => ({
    nome: document.getElementById('file-sorgente').textContent,
    testo: document.getElementById('codice-sorgente').textContent,
    numeri: [...document.querySelectorAll('#codice-sorgente .riga')].map((r) => r.dataset.numero),
    mostrati: [...document.querySelectorAll('#codice-sorgente .riga')]
      .every((r) => getComputedStyle(r, '::before').content === `"${r.dataset.numero}" / ""`),
  }));
}

// Beside the terminal, on a wide screen, the source of the program that runs there: the file
// it was built from, whole, with a number for each line, coloured; and its manual pages, in
// Italian and English.
for (const programma of ['ostrel', 'vandry']) prova_su_pagina(`${programma}: the sources beside the terminal`, { viewport: { width: 1900, height: 1000 } }, async (pagina, altra) => {
  await pagina.goto(indirizzo + '?programma=' + programma);
  await attendi_prompt(pagina, 0, programma);
  await attendi_sorgente(pagina);
  const visto = await pagina.evaluate(() => ({
    colori: document.querySelectorAll('#codice-sorgente [class^="hljs-"]').length,
    accanto: document.getElementById('sorgente').getBoundingClientRect().left >=
      document.getElementById('terminale').getBoundingClientRect().right &&
      document.getElementById('sorgente').getBoundingClientRect().right <= window.innerWidth &&
      document.documentElement.scrollWidth <= window.innerWidth,
  }));
  // The program's file, then the chart module's, each opened from its button.
  for (const file of [programma + '.cpp', 'chart.h', 'chart.cpp', programma + '.cpp']) {
    await pagina.click(`#file-sorgenti button:text-is("${file}")`);
    await pagina.waitForFunction((f) => document.getElementById('file-sorgente').textContent === f &&
      document.querySelector('#codice-sorgente .riga') !== null, file);
    const riquadro = await nel_riquadro(pagina);
    const vero = sorgente(file);
    const righe = vero.split('\n').length - 1;
    verifica(`${programma}: ${file}, whole, under its name`, riquadro.testo === vero && riquadro.nome === file,
      riquadro.nome + ': ' + riquadro.testo.slice(0, 200));
    verifica(`${programma}: ${file}, a number a line, shown`, riquadro.mostrati &&
      riquadro.numeri.join(' ') === Array.from({ length: righe }, (_, i) => i + 1).join(' '),
      `${riquadro.numeri.length} numbers, ${righe} lines`);
  }
  verifica(`${programma}: coloured`, visto.colori > 20, visto.colori + ' coloured parts');
  verifica(`${programma}: beside the terminal`, visto.accanto, 'not beside it');
  for (const [lingua, sezione] of [['it', 'STATO DI USCITA'], ['en', 'EXIT STATUS']]) {
    const manuale = await altra();
    await manuale.goto(new URL(await pagina.getAttribute('#manuale-' + lingua, 'href'), indirizzo).href);
    const testo = (await manuale.textContent('body')).replace(/\s+/g, ' ');
    verifica(`${programma}: its manual in ${lingua}`, testo.includes(sezione) && testo.includes(programma) &&
      (await manuale.getAttribute('html', 'lang')) === lingua, testo.slice(0, 200));
    // No paragraph that shows nothing, such as an empty line above an example box.
    const vuoti = await manuale.evaluate(() => [...document.querySelectorAll('p')]
      .filter((p) => p.textContent.trim() === '').length);
    verifica(`${programma}: its manual in ${lingua}, no empty paragraph`, vuoti === 0, vuoti + ' empty');
    // Its SEE ALSO links the other program's page, beside it, in the same language.
    const altro = programma === 'ostrel' ? 'vandry' : 'ostrel';
    await manuale.click(`a[href="${altro}.html"]:has-text("${altro}(1)")`);
    await manuale.waitForURL(`**/manuale/${lingua}/${altro}.html`);
    verifica(`${programma}: its manual in ${lingua} links ${altro}'s`,
      (await manuale.textContent('body')).replace(/\s+/g, ' ').includes(sezione) &&
      (await manuale.title()).includes(altro.toUpperCase()),
      await manuale.title());
  }
});

// A missing source file: the box says so, and shows nothing that the server sent instead.
// The failed request is the case itself.
prova_su_pagina('a missing source: said, and not shown as the source', { guasti_attesi: true }, async (pagina) => {
  await pagina.route('**/sorgenti/ostrel.cpp', (via) => via.fulfill({ status: 404, body: 'int main() { return 404; }' }));
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await pagina.waitForFunction(() => document.getElementById('codice-sorgente').textContent !== '');
  const detto = await pagina.textContent('#codice-sorgente');
  verifica('a missing source: said, and not shown as the source',
    detto === 'Non \u00e8 stato possibile caricare il codice. \u00b7 The code could not be loaded.', detto);
});

// Each line of output linked to the code that printed it. A click on the row of the terminal
// that starts with a text (clicca_riga) marks, with aria-current, the lines of the source that
// hold the statements given: the calls that printed the line, as the program's own source has
// them.
async function segnate(pagina) {
  await pagina.waitForTimeout(150);
  return pagina.evaluate(() => ({
    file: document.getElementById('file-sorgente').textContent,
    righe: [...document.querySelectorAll('#codice-sorgente .riga[aria-current="true"]')].map((r) => Number(r.dataset.numero)),
  }));
}

// The lines of a file that hold each statement, in order.
function righe_con(file, frammenti) {
  const righe = sorgente(file).split('\n');
  return frammenti.map((f) => {
    const trovate = righe.flatMap((r, i) => (r.includes(f) ? [i + 1] : []));
    if (trovate.length !== 1) throw new Error(`${f} stands on ${trovate.length} lines of ${file}`);
    return trovate[0];
  });
}

const COLLEGATE = [
  ['ostrel', ['0 0.1'], [
    [" dammi l'intervallo", ['stampa("\\n dammi l\'intervallo']],
    [' intervallo considerato', ['stampa("\\n intervallo considerato']],
    ['0.100000', ['stampa("%f\\t", x)', 'stampa(" le tre funzioni']],
    ['Il min e il max', ['stampa("\\nIl min e il max']],
    ['X= 0.100000', ['disegna_riga(']],
    [' FINE DEL GRAFICO', ['chiudi_grafico();']],
  ]],
  ['vandry', ['0 0', '4 3', '8 0'], [
    [' FINE DEL GRAFICO', ['chiudi_grafico();']],
    ['X= ', ['disegna_riga(']],
    ...[1, 2, 3].map((n) => [` dammi il punto ${n}`, [`stampa("\\n dammi il punto ${n}`]]),
    [' minX', ['stampa("\\n minX']],
    [' deltaX', ['stampa("\\n deltaX']],
    [' 0.080000', ['stampa("\\n %f  %f %f  %f "']],
  ]],
  ['vandry', ['1 1', '2 2', '1 1'], [['punti coincidenti', ['stampa("\\npunti coincidenti")']]]],
  // A run longer than the terminal keeps, so that its first lines are gone from it: the first
  // row it still holds, and the last.
  ['ostrel', ['-1000 1000'], [[' FINE DEL GRAFICO', ['chiudi_grafico();']], ['X= ', ['disegna_riga(']]]],
  // Table rows longer than the terminal is wide, each on two rows of it.
  ['vandry', ['0 1e38', '1 -1e38', '2 1e38'], [
    [' FINE DEL GRAFICO', ['chiudi_grafico();']],
    [' 0.000000', ['stampa("\\n %f  %f %f  %f "']],
    [' minX', ['stampa("\\n minX']],
  ]],
];
for (const [programma, risposte, righe] of COLLEGATE) prova_su_pagina(`${programma}: each kind of output line marks the code that printed it`, { viewport: { width: 1400, height: 1000 } }, async (pagina) => {
  await pagina.goto(indirizzo + '?programma=' + programma);
  await rispondi(pagina, programma, risposte);
  for (const [inizio, frammenti] of righe) {
    const nome = `${programma} ${JSON.stringify(risposte)}: the line "${inizio}…" linked`;
    if (!(await clicca_riga(pagina, inizio))) {
      verifica(nome, false, 'no such line on the terminal');
      continue;
    }
    const visto = await segnate(pagina);
    const voluto = righe_con(programma + '.cpp', frammenti);
    verifica(nome, visto.file === programma + '.cpp' && visto.righe.join(' ') === voluto.join(' '),
      `${visto.file}: ${visto.righe.join(' ')} marked, not ${voluto.join(' ')}`);
  }
});

// A line marked is in view in its box, and stays marked for a screen reader; opening the chart
// module and going back leaves nothing marked, a drag that selects marks nothing, and a line
// with no output of the program's own clears the mark.
prova_su_pagina('a marked line: in view in its box', { viewport: { width: 1400, height: 1000 } }, async (pagina) => {
  await pagina.goto(indirizzo);
  await rispondi(pagina, 'ostrel', ['0 0.1']);
  await clicca_riga(pagina, ' FINE DEL GRAFICO');
  await segnate(pagina);
  const in_vista = await pagina.evaluate(() => {
    const riga = document.querySelector('#codice-sorgente [aria-current="true"]');
    const scatola = riga.closest('.codice').getBoundingClientRect();
    const dove = riga.getBoundingClientRect();
    return dove.top >= scatola.top && dove.bottom <= scatola.bottom;
  });
  verifica('a marked line: in view in its box', in_vista, 'out of view');
  await pagina.click('#file-sorgenti button:text-is("chart.h")');
  await pagina.click('#file-sorgenti button:text-is("ostrel.cpp")');
  await attendi_sorgente(pagina);
  verifica('another file and back: nothing marked', (await segnate(pagina)).righe.length === 0, 'still marked');
  await clicca_riga(pagina, 'X= 0.000000');
  // Where the terminal is once its explanation has come, which may bring it into view.
  await pagina.waitForSelector('#spiegazione:not([hidden])');
  await pagina.waitForTimeout(100);
  const schermo = await pagina.locator('.xterm-screen').boundingBox();
  await pagina.mouse.move(schermo.x + 5, schermo.y + 5);
  await pagina.mouse.down();
  await pagina.mouse.move(schermo.x + 300, schermo.y + 40, { steps: 5 });
  await pagina.mouse.up();
  verifica('a drag: marks nothing new', (await segnate(pagina)).righe.join(' ') === righe_con('ostrel.cpp', ['disegna_riga(']).join(' '),
    JSON.stringify(await segnate(pagina)));
  // The twentieth row, below the last line.
  const righe = await pagina.evaluate(() => document.querySelectorAll('.xterm-rows > div').length);
  await pagina.mouse.click(schermo.x + 30, schermo.y + schermo.height / righe * 19.5);
  verifica('a line with no output: clears the mark', (await segnate(pagina)).righe.length === 0,
    JSON.stringify(await segnate(pagina)));
});

// On a phone, a tap: the line marked as by a click. And what is marked keeps WCAG 2.1 AA's
// contrast, as axe-core finds it.
prova_su_pagina('a phone: a tap marks the line', TELEFONO, async (pagina) => {
  await pagina.goto(indirizzo);
  await rispondi(pagina, 'ostrel', ['0 0.1']);
  await pagina.waitForTimeout(300);
  await clicca_riga(pagina, 'X= 0.100000', { tocco: true });
  const visto = await segnate(pagina);
  verifica('a phone: a tap marks the line', visto.righe.join(' ') === righe_con('ostrel.cpp', ['disegna_riga(']).join(' '),
    JSON.stringify(visto));
  const trovate = await violazioni(pagina, '#sorgente');
  verifica('a marked line: no WCAG 2.1 AA violation', trovate.length === 0, trovate.join('; '));
});


// The marked line is in the window, not only in its box, at a laptop's sizes, or where the
// code is not beside the terminal its text is quoted under it; a screen reader is told which
// line it is and what it says.
for (const [nome, opzioni] of [
  ['1280×720', { viewport: { width: 1280, height: 720 } }],
  ['1024×768', { viewport: { width: 1024, height: 768 } }],
]) prova_su_pagina(`${nome}: the marked line in the window, and told`, opzioni, async (pagina) => {
  await pagina.goto(indirizzo);
  await rispondi(pagina, 'ostrel', ['0 0.1']);
  await attendi_sorgente(pagina);
  await clicca_riga(pagina, 'X= 0.100000');
  await pagina.waitForTimeout(300);
  const visto = await pagina.evaluate(() => {
    const riga = document.querySelector('#codice-sorgente .riga[aria-current="true"]');
    const r = riga?.getBoundingClientRect();
    const citata = document.querySelector('#riga-vista:not([hidden]) code')?.getBoundingClientRect();
    return { nella_finestra: !!r && r.top >= 0 && r.bottom <= window.innerHeight,
      citata: !!citata && citata.top >= 0 && citata.bottom <= window.innerHeight,
      detto: document.getElementById('riga-segnata').textContent,
      vivo: document.getElementById('riga-segnata').getAttribute('aria-live'), numero: riga?.dataset.numero };
  });
  const [riga] = righe_con('ostrel.cpp', ['disegna_riga(']);
  verifica(`${nome}: the marked line in the window, or quoted there`, visto.nella_finestra || visto.citata, JSON.stringify(visto));
  verifica(`${nome}: the marked line told`, visto.vivo === 'polite' && visto.detto.includes(`Riga ${riga} di ostrel.cpp`) &&
    visto.detto.includes(`Line ${riga} of ostrel.cpp`) && visto.detto.includes('disegna_riga('), JSON.stringify(visto));
});

// F2 marks the line at the cursor, or at the selection's start, as a click does.
prova_su_pagina('F2 marks the line at the cursor or the selection', { viewport: { width: 1400, height: 1000 } }, async (pagina) => {
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await attendi_sorgente(pagina);
  await pagina.keyboard.press('F2');
  const al_prompt = await segnate(pagina);
  verifica('F2 at the prompt: the prompt', al_prompt.righe.join(' ') === righe_con('ostrel.cpp', ["stampa(\"\\n dammi l'intervallo"]).join(' '),
    JSON.stringify(al_prompt));
  await rispondi(pagina, 'ostrel', ['0 0.1']);
  // A drag over the row selects a part of it.
  const dove = await pagina.evaluate(() => {
    const riga = [...document.querySelectorAll('.xterm-rows > div')].find((r) => r.textContent.startsWith('Il min e il max'));
    const r = riga.getBoundingClientRect();
    return { x: r.left, y: r.top + r.height / 2 };
  });
  await pagina.mouse.move(dove.x + 10, dove.y);
  await pagina.mouse.down();
  await pagina.mouse.move(dove.x + 150, dove.y, { steps: 5 });
  await pagina.mouse.up();
  await pagina.keyboard.press('F2');
  const selezione = await segnate(pagina);
  verifica('F2 over a selection: its line', selezione.righe.join(' ') === righe_con('ostrel.cpp', ['stampa("\\nIl min e il max']).join(' '),
    JSON.stringify(selezione));
});

// F2 with no selection once the terminal has scrolled: the cursor's line is counted from the
// buffer's top, past the rows scrolled out. Blank lines typed at vandry's first prompt, more
// than the terminal has rows, push its second prompt, where the cursor then waits, far down.
prova_su_pagina('F2 at the cursor, the terminal scrolled: the line the cursor is on', { viewport: { width: 1400, height: 1000 } }, async (pagina) => {
  await pagina.goto(indirizzo + '?programma=vandry');
  await attendi_prompt(pagina, 0, 'vandry');
  await attendi_sorgente(pagina);
  const righe = await pagina.evaluate(() => document.querySelectorAll('.xterm-rows > div').length);
  for (let k = 0; k < righe + 5; k++)
    await pagina.keyboard.press('Enter');
  await digita(pagina, '1 1');
  await attendi_prompt(pagina, 1, 'vandry');
  // The rows scrolled out, past those on screen.
  const spostato = await pagina.evaluate((n) => window.funzioni.testo().split('\n').length - n, righe);
  await pagina.keyboard.press('F2');
  const visto = await segnate(pagina);
  verifica('F2 at the cursor, scrolled: the second prompt', spostato > 0 &&
    visto.righe.join(' ') === righe_con('vandry.cpp', ['stampa("\\n dammi il punto 2']).join(' '), JSON.stringify({ spostato, ...visto }));
});

// Quick taps on a phone, on neighbouring lines printed by other code: each marks its own.
prova_su_pagina('a phone: quick taps each mark their own line', TELEFONO, async (pagina) => {
  await pagina.goto(indirizzo);
  await rispondi(pagina, 'ostrel', ['0 0.1']);
  await attendi_sorgente(pagina);
  await clicca_riga(pagina, ' intervallo considerato', { tocco: true });
  await pagina.waitForTimeout(250);
  await clicca_riga(pagina, '0.000000', { tocco: true });
  const visto = await segnate(pagina);
  const voluto = righe_con('ostrel.cpp', ['stampa("%f\\t", x)', 'stampa(" le tre funzioni']);
  verifica('a phone: the second tap marks its line', visto.righe.join(' ') === voluto.join(' '), JSON.stringify(visto));
});
