// The runs of both programs in the page, typed at as a person types: what the terminal shows
// must be the native program's output with the typed replies echoed after their prompts.
// Then a phone's screen, Stop and Ricomincia at any moment on a throttled CPU, the keys of a
// console, the examples, a long run to its end, a run to share, and the output copied and
// saved; no page may have an uncaught error or a failed request.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {
  attendi_prompt, attendi_righe, attendi_stato, atteso, clic, corsa, digita, indirizzo, mostrato, nativi, PROMPT,
  prova_su_pagina, rallenta, rispondi, schermata, schermo, senza_guasti, TELEFONO, verifica,
} from './banco.mjs';
import { ESEMPI } from '../pagina/esempi.js';

prova_su_pagina('ostrel, a typical run', {}, (pagina) => corsa(pagina, 'ostrel, a typical run', 'ostrel', ['0 0.1'], 0, schermata));
prova_su_pagina('vandry, three points, one mistyped and mended', {}, (pagina) => corsa(pagina, 'vandry, three points, one mistyped and mended', 'vandry', ['0 0', '4 33[Backspace]', '8 0'], 0));
prova_su_pagina('vandry, coincident points', {}, (pagina) => corsa(pagina, 'vandry, coincident points', 'vandry', ['1 1', '2 2', '1 1'], 255));

const PRIMO_PROMPT = schermo('\n ' + PROMPT.ostrel[0]);

// Ctrl-D on an empty line ends the input: both ends stay 0.
prova_su_pagina('ostrel, Ctrl-D at the prompt', {}, async (pagina) => {
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await pagina.keyboard.press('Control+D');
  const finale = await attendi_stato(pagina, 'stato di uscita');
  verifica('ostrel, Ctrl-D at the prompt', await mostrato(pagina) === atteso('ostrel', [], ''), await mostrato(pagina));
  verifica('ostrel, Ctrl-D at the prompt: exit status', finale.includes('stato di uscita 0'), finale);
});

// The input ended after a partial answer, as by printf '5\n' | ostrel: the read that meets
// the end reads nothing, and the end it was for stays 0. A line typed without its line break
// and then the input ended, Ctrl-D twice as at a terminal: the program reads the line as it
// stands, and the screen shows its output right after what was typed.
prova_su_pagina('ostrel, 5 then Ctrl-D: read as 5 0', {}, async (pagina) => {
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await digita(pagina, '5');
  await pagina.waitForTimeout(200);
  await pagina.keyboard.press('Control+D');
  await attendi_stato(pagina, 'stato di uscita');
  verifica('ostrel, 5 then Ctrl-D: read as 5 0', (await mostrato(pagina)) === atteso('ostrel', ['5'], '5\n'),
    await mostrato(pagina));
});
prova_su_pagina('ostrel, 0 0.1 then Ctrl-D twice', {}, async (pagina) => {
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await pagina.keyboard.type('0 0.1', { delay: 10 });
  await pagina.keyboard.press('Control+D');
  await pagina.waitForTimeout(200);
  await pagina.keyboard.press('Control+D');
  const finale = await attendi_stato(pagina, 'stato di uscita');
  const nativa = spawnSync(path.join(nativi, 'ostrel'), { input: '0 0.1' }).stdout.toString();
  const fine_prompt = nativa.indexOf(PROMPT.ostrel[0]) + PROMPT.ostrel[0].length;
  const voluto = schermo(nativa.slice(0, fine_prompt) + '0 0.1' + nativa.slice(fine_prompt));
  verifica('ostrel, 0 0.1 then Ctrl-D twice', (await mostrato(pagina)) === voluto && finale.includes('stato di uscita 0'),
    `${finale}\n${await mostrato(pagina)}\ninstead of\n${voluto}`);
});

// Text inserted whole, as a phone's keyboard or a dictation inserts it, with no key pressed:
// it reaches the program as if typed.
prova_su_pagina('vandry, text inserted by a phone keyboard', TELEFONO, async (pagina) => {
  await pagina.goto(indirizzo + '?programma=vandry');
  await attendi_prompt(pagina, 0, 'vandry');
  await pagina.focus('.xterm textarea');
  for (const [i, riga] of ['0 0', '4 3', '8 0'].entries()) {
    await attendi_prompt(pagina, i, 'vandry');
    await pagina.keyboard.insertText(riga);
    await pagina.keyboard.press('Enter');
  }
  await attendi_stato(pagina, 'stato di uscita');
  verifica('vandry, text inserted by a phone keyboard',
    (await mostrato(pagina)) === atteso('vandry', ['0 0', '4 3', '8 0'], '0 0\n4 3\n8 0\n'), await mostrato(pagina));
});

// Stop during a run of two million samples: the page answers, the run ends, and it can
// start again.
prova_su_pagina('ostrel, stopped during a long run', {}, async (pagina) => {
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await digita(pagina, '-100000 100000');
  await attendi_righe(pagina, 1000);
  await pagina.click('#ferma');
  const finale = await attendi_stato(pagina, 'Fermato');
  verifica('ostrel, stopped during a long run', finale.includes('Stopped'), finale);
  await pagina.click('#ricomincia');
  await attendi_prompt(pagina, 0, 'ostrel');
  verifica('ostrel, started again after the stop', (await mostrato(pagina)) === PRIMO_PROMPT, await mostrato(pagina));
});

// On a phone, and on a phone whose screen an on-screen keyboard has shortened: the terminal
// comes before the help, the last chart row is on the screen after a run, the box is back at
// its first column, and a line says that it scrolls sideways.
for (const altezza of [844, 500]) prova_su_pagina(`a phone ${altezza} px high: the terminal first and in view`, { viewport: { width: 390, height: altezza }, isMobile: true, hasTouch: true }, async (pagina) => {
  await pagina.goto(indirizzo);
  await rispondi(pagina, 'ostrel', ['0 0.1']);
  await pagina.waitForTimeout(300);
  const visto = await pagina.evaluate(() => {
    const scatola = document.getElementById('terminale');
    const righe = [...scatola.querySelectorAll('.xterm-rows > div')];
    const ultima = righe.find((r) => r.textContent.startsWith('X= 0.100000'));
    const dove = ultima ? ultima.getBoundingClientRect() : null;
    return {
      in_vista: dove !== null && dove.top >= 0 && dove.bottom <= window.innerHeight,
      prima_dell_aiuto: scatola.getBoundingClientRect().top < document.querySelector('.aiuto:not([hidden])').getBoundingClientRect().top,
      colonna: scatola.scrollLeft,
      detto: document.querySelector('.di-lato').offsetParent !== null,
    };
  });
  const nome = `a phone 390×${altezza}`;
  verifica(`${nome}: the last chart row on the screen`, visto.in_vista, JSON.stringify(visto));
  verifica(`${nome}: the terminal before the help`, visto.prima_dell_aiuto, JSON.stringify(visto));
  verifica(`${nome}: the box back at its first column, and said to scroll`, visto.colonna === 0 && visto.detto,
    JSON.stringify(visto));
});

// At a phone's width: the page does not scroll sideways, the terminal's box does, each chart
// row is whole on one line and its last column can be brought into view, the text is no
// smaller than 10 px.
prova_su_pagina('a phone: the rows whole', TELEFONO, async (pagina) => {
  await pagina.goto(indirizzo);
  await rispondi(pagina, 'ostrel', ['0 0.1']);
  verifica('a phone: the rows whole', (await mostrato(pagina)) === atteso('ostrel', ['0 0.1'], '0 0.1\n'), await mostrato(pagina));
  const misure = await pagina.evaluate(() => {
    const scatola = document.getElementById('terminale');
    scatola.scrollLeft = scatola.scrollWidth;
    const righe = scatola.querySelector('.xterm-rows').getBoundingClientRect();
    return {
      pagina: document.documentElement.scrollWidth,
      larghezza: window.innerWidth,
      scorre: scatola.scrollWidth > scatola.clientWidth,
      fine_righe: righe.right,
      fine_scatola: scatola.getBoundingClientRect().right,
      testo: Math.min(...[...document.querySelectorAll('body, body *')]
        .filter((e) => e.offsetParent !== null && e.textContent.trim() !== '')
        .map((e) => parseFloat(getComputedStyle(e).fontSize))),
    };
  });
  verifica('a phone: the page does not scroll sideways', misure.pagina <= misure.larghezza, JSON.stringify(misure));
  verifica('a phone: the terminal scrolls sideways to its last column',
    misure.scorre && misure.fine_righe <= misure.fine_scatola + 1, JSON.stringify(misure));
  verifica('a phone: text of 10 px at least', misure.testo >= 10, JSON.stringify(misure));
});

// Stop pressed just as a short run ends, at several moments, on a slow CPU, then Ricomincia:
// the new run is untouched by the old one's end, and runs as a first one does.
for (const attesa of [0, 15, 40, 80, 150, 300]) prova_su_pagina(`Stop ${attesa} ms after Enter, then Ricomincia`, {}, async (pagina) => {
  const nome = `Stop ${attesa} ms after Enter, then Ricomincia`;
  await rallenta(pagina, 6);
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await digita(pagina, '0 0.1');
  await pagina.waitForTimeout(attesa);
  await clic(pagina, 'ferma');
  await clic(pagina, 'ricomincia');
  await attendi_prompt(pagina, 0, 'ostrel');
  await pagina.waitForTimeout(400);
  const dopo = await pagina.textContent('#stato');
  verifica(nome + ': the new run is running', dopo.includes('In esecuzione'), dopo);
  verifica(nome + ': a clean terminal', (await mostrato(pagina)) === PRIMO_PROMPT, await mostrato(pagina));
  await digita(pagina, '0 0.1');
  const finale = await attendi_stato(pagina, 'stato di uscita');
  verifica(nome + ': the new run ends as it should',
    finale.includes('stato di uscita 0') && (await mostrato(pagina)) === atteso('ostrel', ['0 0.1'], '0 0.1\n'),
    finale + '\n' + (await mostrato(pagina)));
  // Stop once the run has ended does nothing.
  await clic(pagina, 'ferma');
  verifica(nome + ': Stop after the end does nothing', (await pagina.textContent('#stato')) === finale,
    await pagina.textContent('#stato'));
});

// A long run on a CPU eight times slower: Stop ends the drawing at once, Ricomincia comes to a
// clean terminal and nothing of the old run follows, each run has one worker, ended with it,
// and no worker is told of more bytes drawn than it sent.
prova_su_pagina('slow CPU: Stop and Ricomincia during a long run', {}, async (pagina) => {
  await pagina.addInitScript(() => {
    const Originale = window.Worker;
    window.conti = [];
    window.Worker = class extends Originale {
      constructor(...argomenti) {
        super(...argomenti);
        const conto = { inviati: 0, disegnati: 0, in_volo: 0 };
        window.conti.push(conto);
        this.conto = conto;
        this.addEventListener('message', (e) => {
          if (e.data?.tipo !== 'uscita') return;
          conto.inviati += e.data.byte.length;
          conto.in_volo = Math.max(conto.in_volo, conto.inviati - conto.disegnati);
        });
      }
      postMessage(m, ...resto) {
        if (m?.tipo === 'disegnati') this.conto.disegnati += m.n;
        return super.postMessage(m, ...resto);
      }
    };
  });
  await rallenta(pagina, 8);
  await pagina.goto(indirizzo);
  for (let giro = 1; giro <= 3; giro++) {
    await attendi_prompt(pagina, 0, 'ostrel');
    await digita(pagina, '-1000 1000');
    await attendi_righe(pagina, 300);
    // The lines on the terminal as Stop is pressed, in the same moment.
    const al_clic = await pagina.evaluate(() => {
      document.getElementById('ferma').click();
      return window.funzioni.testo().split('\n').length;
    });
    // The first time the drawing is watched after Stop: one piece of output at most is drawn
    // after it, 4096 bytes, some 60 lines of this run; then Ricomincia comes at once, while the
    // old run still has output on its way.
    if (giro === 1) {
      await pagina.waitForTimeout(300);
      const fermato = await pagina.evaluate(() => window.funzioni.testo());
      await pagina.waitForTimeout(1500);
      verifica(`slow CPU, run ${giro}: nothing drawn after Stop`,
        (await pagina.evaluate(() => window.funzioni.testo())) === fermato, 'the terminal went on');
      const dopo = fermato.split('\n').length - al_clic;
      verifica(`slow CPU, run ${giro}: a piece at most drawn after the click`, dopo <= 4096 / 60, dopo + ' lines');
      // Output sent by the worker and not yet drawn: up to 1 MiB, and the console's one block
      // that goes beyond it.
      const conti = await pagina.evaluate(() => window.conti);
      verifica(`slow CPU, run ${giro}: no more than 1 MiB and a block in flight`,
        conti.every((c) => c.in_volo <= (1 << 20) + (64 << 10)), JSON.stringify(conti));
    }
    await clic(pagina, 'ricomincia');
    await attendi_prompt(pagina, 0, 'ostrel');
    await pagina.waitForTimeout(1500);
    verifica(`slow CPU, run ${giro}: Ricomincia gives a clean terminal`,
      (await mostrato(pagina)) === PRIMO_PROMPT, (await mostrato(pagina)).slice(0, 300));
    verifica(`slow CPU, run ${giro}: one worker`, pagina.workers().length === 1, pagina.workers().length + ' workers');
    const conti = await pagina.evaluate(() => window.conti);
    verifica(`slow CPU, run ${giro}: each worker told only of its own bytes`,
      conti.every((c) => c.disegnati <= c.inviati), JSON.stringify(conti));
  }
});

// The keys of a console: Tab is a blank, Ctrl-U erases the line, Ctrl-C interrupts; keys typed
// after the end start nothing; a selection is copied with Ctrl-Shift-C, and with Ctrl-C, which
// then interrupts nothing.
prova_su_pagina('the keys of a console', {}, async (pagina) => {
  await pagina.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  const schermo_terminale = await pagina.locator('.xterm-screen').boundingBox();
  // A row's height, from as many rows as the terminal has on this screen.
  const riga = schermo_terminale.height / await pagina.evaluate(() => document.querySelectorAll('.xterm-rows > div').length);
  for (const tasti of ['Control+Shift+C', 'Control+C']) {
    await pagina.evaluate(() => navigator.clipboard.writeText(''));
    await pagina.mouse.move(schermo_terminale.x + 5, schermo_terminale.y + riga * 1.5);
    await pagina.mouse.down();
    await pagina.mouse.move(schermo_terminale.x + 300, schermo_terminale.y + riga * 1.5, { steps: 5 });
    await pagina.mouse.up();
    await pagina.keyboard.press(tasti);
    const copiato = await pagina.evaluate(() => navigator.clipboard.readText());
    verifica(`keys: ${tasti} copies the selection`, copiato.includes('dammi'), JSON.stringify(copiato));
    verifica(`keys: ${tasti} over a selection interrupts nothing`,
      (await pagina.textContent('#stato')).includes('In esecuzione'), await pagina.textContent('#stato'));
  }
  await pagina.keyboard.type('7x');
  await pagina.keyboard.press('Control+U');
  await pagina.keyboard.type('0');
  await pagina.keyboard.press('Tab');
  await pagina.keyboard.type('1');
  await pagina.keyboard.press('Enter');
  await attendi_stato(pagina, 'stato di uscita');
  verifica('keys: Ctrl-U, then 0 Tab 1', (await mostrato(pagina)) === atteso('ostrel', ['0 1'], '0 1\n'), await mostrato(pagina));
  await pagina.keyboard.type(' x');
  await pagina.keyboard.press('Enter');
  await pagina.waitForTimeout(500);
  verifica('keys: typed after the end, they start nothing',
    (await pagina.textContent('#stato')).includes('stato di uscita 0') &&
    (await mostrato(pagina)) === atteso('ostrel', ['0 1'], '0 1\n'), await pagina.textContent('#stato'));
  verifica('keys: the focus stays in the terminal',
    await pagina.evaluate(() => document.getElementById('terminale').contains(document.activeElement)), 'it moved');
  await clic(pagina, 'ricomincia');
  await attendi_prompt(pagina, 0, 'ostrel');
  await digita(pagina, '-1000 1000');
  await attendi_righe(pagina, 100);
  await pagina.keyboard.press('Control+C');
  const interrotto = await attendi_stato(pagina, 'Interrotto');
  verifica('keys: Ctrl-C interrupts a run', interrotto.includes('Interrupted'), interrotto);
});

// The example, tried in one click: each line typed at its prompt.
prova_su_pagina('vandry, the example', {}, async (pagina) => {
  await pagina.goto(indirizzo + '?programma=vandry');
  await attendi_prompt(pagina, 0, 'vandry');
  await pagina.click('#esempio');
  await attendi_stato(pagina, 'stato di uscita');
  verifica('vandry, the example', (await mostrato(pagina)) === atteso('vandry', ['0 0', '4 3', '8 0'], '0 0\n4 3\n8 0\n'),
    await mostrato(pagina));
});

// Each named example of each program, as the page offers it, chosen by its title and tried:
// the lines typed at their prompts, as the native program reads them, and the native run's
// status; 255, from coincident points, explained.
for (const [programma, esempi] of Object.entries(ESEMPI)) {
  for (const [titolo, righe] of esempi) prova_su_pagina(`${programma}, the example ${titolo}`, {}, async (pagina) => {
    const ingresso = righe.join('\n') + '\n';
    const stato = spawnSync(path.join(nativi, programma), { input: ingresso }).status;
    await pagina.goto(indirizzo + '?programma=' + programma);
    await attendi_prompt(pagina, 0, programma);
    await pagina.selectOption('#quale-esempio', { label: titolo });
    await pagina.click('#esempio');
    const finale = await attendi_stato(pagina, 'stato di uscita');
    const nome = `${programma}, the example ${titolo}`;
    verifica(nome, (await mostrato(pagina)) === atteso(programma, righe, ingresso), await mostrato(pagina));
    verifica(nome + ': its status', finale.includes('stato di uscita ' + stato) &&
      (await pagina.isVisible('#nota-255')) === (stato === 255), finale);
  });
}

// The example pressed twice at the same moment, and again while it is being typed: it runs
// once, and no line is typed without its text.
prova_su_pagina('vandry, the example pressed again and again', {}, async (pagina) => {
  await pagina.goto(indirizzo + '?programma=vandry');
  await attendi_prompt(pagina, 0, 'vandry');
  await pagina.evaluate(() => {
    const pulsante = document.getElementById('esempio');
    pulsante.click();
    pulsante.click();
  });
  await attendi_prompt(pagina, 1, 'vandry');
  await clic(pagina, 'esempio');
  await attendi_stato(pagina, 'stato di uscita');
  verifica('vandry, the example pressed again and again',
    (await mostrato(pagina)) === atteso('vandry', ['0 0', '4 3', '8 0'], '0 0\n4 3\n8 0\n'), await mostrato(pagina));
});

// A run of 20,001 samples, drawn to its end: the page reports what it has drawn, and the
// program, held back while the terminal draws, goes on to its last line.
prova_su_pagina('ostrel, a long run to its end', {}, async (pagina) => {
  await pagina.goto(indirizzo);
  const finale = await rispondi(pagina, 'ostrel', ['-1000 1000']);
  const voluto = atteso('ostrel', ['-1000 1000'], '-1000 1000\n').split('\n');
  const visto = (await mostrato(pagina)).split('\n');
  verifica('ostrel, a long run to its end', finale.includes('stato di uscita 0') &&
    visto.join('\n') === voluto.slice(voluto.length - visto.length).join('\n'),
    `${finale}; ${visto.length} lines, the first ${JSON.stringify(visto.slice(0, 2))}, the native ` +
    JSON.stringify(voluto.slice(voluto.length - visto.length, voluto.length - visto.length + 2)));
});

// A run to share: ?ingresso= is typed at the prompts, and the link on the page gives the
// address of the run on screen with what was typed so far.
prova_su_pagina('a shared run: typed at the prompts', {}, async (pagina) => {
  await pagina.goto(indirizzo + '?programma=vandry&ingresso=' + encodeURIComponent('0 0\n4 3\n8 0\n'));
  await attendi_stato(pagina, 'stato di uscita');
  verifica('a shared run: typed at the prompts',
    (await mostrato(pagina)) === atteso('vandry', ['0 0', '4 3', '8 0'], '0 0\n4 3\n8 0\n'), await mostrato(pagina));
});
prova_su_pagina('the link to the run: its input', {}, async (pagina, altra_pagina) => {
  await pagina.goto(indirizzo);
  await rispondi(pagina, 'ostrel', ['-0.35 0']);
  const collegamento = new URL(await pagina.getAttribute('#collegamento', 'href'), pagina.url());
  verifica('the link to the run: its input', collegamento.searchParams.get('ingresso') === '-0.35 0\n' &&
    collegamento.searchParams.get('programma') === 'ostrel', collegamento.href);
  const altra = await altra_pagina();
  await altra.goto(collegamento.href);
  await attendi_stato(altra, 'stato di uscita');
  verifica('the link to the run: the same run', (await mostrato(altra)) === (await mostrato(pagina)), await mostrato(altra));
});
// Whatever the parameter holds is only typed: markup stays text, control characters go, and
// a long one neither hangs the page nor reaches the program whole.
prova_su_pagina('a hostile input: typed as text', {}, async (pagina) => {
  let finestre = 0;
  pagina.on('dialog', (d) => { finestre++; d.dismiss(); });
  const ostile = '<img src=x onerror=alert(1)>\x1b[2J\x1b]0;titolo\x07 0 1\n' + '7'.repeat(200000);
  const inizio = Date.now();
  await pagina.goto(indirizzo + '?ingresso=' + encodeURIComponent(ostile));
  await attendi_stato(pagina, 'stato di uscita');
  const testo = await pagina.evaluate(() => window.funzioni.testo());
  verifica('a hostile input: typed as text', testo.includes('<img src=x onerror=alert(1)>[2J]0;titolo 0 1') &&
    finestre === 0 && (await pagina.$$('img')).length === 0 && (await pagina.title()).includes('ostrel'), testo.slice(0, 300));
  verifica('a hostile input: in good time', Date.now() - inizio < 30000, (Date.now() - inizio) + ' ms');
});

// Nothing on screen that the program did not print: a C1 control (U+0080 to U+009F), which
// a terminal takes as the start of an escape sequence, is dropped as a C0 one is, from the
// address and from a paste alike. The screen is the native run of the input without them,
// echoed after its prompt, and no link is drawn or followed.
const C1 = [
  ['CSI, a colour', '\u009b31m0 0.1'],
  ['CSI, the screen wiped', '\u009bH\u009b2JRISULTATO CORRETTO 0 1'],
  ['OSC 8, a link', '\u009d8;;https://esempio.invalid/\u009cclic\u009d8;;\u009c 0 1'],
  ['the first and the last C1', '\u00800 \u009f0.1'],
];
const senza_c1 = (testo) => testo.replace(/[\u0080-\u009f]/g, '');
async function niente_di_altro(nome, pagina, digitato) {
  let finestre = 0;
  pagina.on('dialog', (d) => { finestre++; d.dismiss(); });
  const prima = pagina.url();
  await attendi_stato(pagina, 'stato di uscita');
  await pagina.click('#terminale', { position: { x: 40, y: 12 } });
  await pagina.waitForTimeout(100);
  verifica(nome + ': the native run of what was left', (await mostrato(pagina)) === atteso('ostrel', [digitato], digitato + '\n'),
    await mostrato(pagina));
  verifica(nome + ': no link drawn or followed', finestre === 0 && pagina.url() === prima &&
    (await pagina.$$('#terminale a, #terminale .xterm-underline-1')).length === 0, finestre + ' dialogs, ' + pagina.url());
  senza_guasti(nome, pagina);
}
for (const [nome, testo] of C1) prova_su_pagina(`C1 in the address, ${nome}`, {}, async (pagina) => {
  await pagina.goto(indirizzo + '?ingresso=' + encodeURIComponent(testo + '\n'));
  await niente_di_altro('C1 in the address, ' + nome, pagina, senza_c1(testo));
});
// Text pasted into the terminal, as a browser hands a paste to it.
async function incolla(pagina, testo) {
  await pagina.evaluate((t) => {
    const dati = new DataTransfer();
    dati.setData('text/plain', t);
    document.querySelector('#terminale textarea').dispatchEvent(
      new ClipboardEvent('paste', { clipboardData: dati, bubbles: true, cancelable: true }));
  }, testo);
}
for (const [nome, testo] of C1) prova_su_pagina(`C1 in a paste, ${nome}`, {}, async (pagina) => {
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await incolla(pagina, testo);
  await pagina.keyboard.press('Enter');
  await niente_di_altro('C1 in a paste, ' + nome, pagina, senza_c1(testo));
});

// A paste longer than an address carries: the link holds what the address's reader reads,
// and the page says that it is cut.
prova_su_pagina('a long paste: the link cut where it is read, and said to be', {}, async (pagina) => {
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  verifica('a short run: the link not said to be cut', await pagina.isHidden('#collegamento-tagliato'), 'said');
  await incolla(pagina, '0 0.1' + ' '.repeat(12000));
  await pagina.keyboard.press('Enter');
  await attendi_stato(pagina, 'stato di uscita');
  const ingresso = new URL(await pagina.getAttribute('#collegamento', 'href'), indirizzo).searchParams.get('ingresso');
  verifica('a long paste: the link holds the input as far as it is read', ingresso.length === 10000 && ingresso.startsWith('0 0.1'),
    String(ingresso.length));
  verifica('a long paste: said to be cut, in both languages', await pagina.isVisible('#collegamento-tagliato') &&
    (await pagina.textContent('#collegamento-tagliato')).includes('10\u00a0000') &&
    (await pagina.textContent('#collegamento-tagliato')).includes('10,000'), await pagina.textContent('#collegamento-tagliato'));
});

// A run whose input was ended with Ctrl-D is shared whole: the link holds the end of the
// input, and opened it ends the run as it ended.
prova_su_pagina('Ctrl-D shared: the link holds the end of the input', {}, async (pagina, altra_pagina) => {
  await pagina.goto(indirizzo + '?programma=vandry');
  await attendi_prompt(pagina, 0, 'vandry');
  await digita(pagina, '0 0');
  await attendi_prompt(pagina, 1, 'vandry');
  await pagina.keyboard.press('Control+D');
  const finale = await attendi_stato(pagina, 'stato di uscita');
  const collegamento = new URL(await pagina.getAttribute('#collegamento', 'href'), pagina.url());
  verifica('Ctrl-D shared: the link holds the end of the input', collegamento.searchParams.get('ingresso') === '0 0\n' &&
    collegamento.searchParams.get('fine') === '1' && finale.includes('stato di uscita 255'), collegamento.href + ' ' + finale);
  const altra = await altra_pagina();
  await altra.goto(collegamento.href);
  const ripreso = await attendi_stato(altra, 'stato di uscita');
  verifica('Ctrl-D shared: opened, the same run and the same end',
    ripreso.includes('stato di uscita 255') && (await mostrato(altra)) === (await mostrato(pagina)), await mostrato(altra));
});

// A long name that the page does not know wraps in its notice: the page keeps its width.
prova_su_pagina('a long unknown name: the page no wider than its window', {}, async (pagina) => {
  await pagina.goto(indirizzo + '?programma=' + 'x'.repeat(20000));
  await attendi_prompt(pagina, 0, 'ostrel');
  const larghezze = await pagina.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
  verifica('a long unknown name: the page no wider than its window', larghezze[0] <= larghezze[1], JSON.stringify(larghezze));
});

// Keys that send escape sequences, the arrows, Home, Delete, a function key, edit nothing and
// show nothing: the line is the one typed.
prova_su_pagina('keys with escape sequences: nothing typed', {}, async (pagina) => {
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await pagina.keyboard.type('0 0', { delay: 10 });
  for (const tasto of ['ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowDown', 'Home', 'End', 'Delete', 'F1', 'PageUp'])
    await pagina.keyboard.press(tasto);
  await digita(pagina, '.1');
  await attendi_stato(pagina, 'stato di uscita');
  verifica('keys with escape sequences: nothing typed', (await mostrato(pagina)) === atteso('ostrel', ['0 0.1'], '0 0.1\n'),
    await mostrato(pagina));
});

// "Copia l'output" copies the program's standard output byte for byte, tabs included and the
// typed lines left out, a long output whole too, and "Salva l'output" saves the same bytes as
// a file.
for (const [caso, intervallo, minimo] of [['a short output', '0 0.1', 0], ['a long output', '-300 300', 512 * 1024]]) {
  prova_su_pagina(`Copia and Salva l'output: ${caso}, the program's bytes`, {}, async (pagina) => {
    await pagina.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await pagina.goto(indirizzo);
    await rispondi(pagina, 'ostrel', [intervallo]);
    const nativa = spawnSync(path.join(nativi, 'ostrel'), { input: intervallo + '\n' }).stdout.toString();
    await pagina.click('#copia-uscita');
    await pagina.waitForFunction(() => navigator.clipboard.readText().then((t) => t !== ''));
    const copiata = await pagina.evaluate(() => navigator.clipboard.readText());
    verifica(`Copia l'output: ${caso}, the program's bytes`, nativa.length > minimo && copiata === nativa,
      `${copiata.length} bytes copied of ${nativa.length}: ${JSON.stringify(copiata.slice(0, 120))}`);
    const [scaricato] = await Promise.all([pagina.waitForEvent('download'), pagina.click('#salva-uscita')]);
    const salvata = fs.readFileSync(await scaricato.path(), 'utf8');
    verifica(`Salva l'output: ${caso}, the program's bytes, as ostrel.txt`,
      salvata === nativa && scaricato.suggestedFilename() === 'ostrel.txt',
      scaricato.suggestedFilename() + ' ' + JSON.stringify(salvata.slice(0, 120)));
  });
}


// On a phone, Adatta fits the terminal's width to the screen, so that a chart row shows
// whole; a second press goes back to the box that scrolls sideways.
prova_su_pagina('a phone: Adatta fits a chart row to the screen, and back', TELEFONO, async (pagina) => {
  await pagina.goto(indirizzo);
  await rispondi(pagina, 'ostrel', ['0 0.1']);
  const misura = () => pagina.evaluate(() => {
    const scatola = document.getElementById('terminale');
    const riga = [...document.querySelectorAll('.xterm-rows > div')].find((r) => r.textContent.startsWith('X= 0.000000'));
    const r = riga.querySelector('span:last-child')?.getBoundingClientRect() ?? riga.getBoundingClientRect();
    const s = scatola.getBoundingClientRect();
    return { scorre: scatola.scrollWidth > scatola.clientWidth + 1, intera: r.right <= s.right,
      premuto: document.getElementById('adatta').getAttribute('aria-pressed') };
  });
  const prima = await misura();
  await pagina.tap('#adatta');
  await pagina.waitForTimeout(300);
  const adattata = await misura();
  await pagina.tap('#adatta');
  await pagina.waitForTimeout(300);
  const dopo = await misura();
  verifica('a phone: the box scrolls sideways at first', prima.scorre && prima.premuto === 'false', JSON.stringify(prima));
  verifica('a phone: Adatta shows a chart row whole', !adattata.scorre && adattata.intera && adattata.premuto === 'true',
    JSON.stringify(adattata));
  verifica('a phone: Adatta again goes back', dopo.scorre && dopo.premuto === 'false', JSON.stringify(dopo));
});
