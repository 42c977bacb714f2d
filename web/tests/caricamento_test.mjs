// The page as it loads and fails: the name in its address, opened as a file, slow or missing
// files, a slow line, the worker's own check of the name it is given, accessibility, and the
// layout at a laptop's widths.
import path from 'node:path';
import { after } from 'node:test';
import {
  attendi_prompt, attendi_sorgente, attendi_stato, atteso, digita, indirizzo, lezione, mostrato, prova_su_pagina,
  rispondi, sito, verifica, violazioni,
} from './banco.mjs';

// Failures said in the page. A name it does not know, be it one that every JavaScript object
// has: it says so, with the name, in both languages, and runs ostrel. An empty name asks for
// nothing: no notice.
for (const nome of ['zzz', 'constructor', '__proto__', 'toString', 'hasOwnProperty', '']) prova_su_pagina(`an unknown name, ${JSON.stringify(nome)}: said, with the name in both languages`, {}, async (pagina) => {
  await pagina.goto(indirizzo + '?programma=' + encodeURIComponent(nome));
  await attendi_prompt(pagina, 0, 'ostrel');
  const avviso = await pagina.evaluate(() => ({
    visto: !document.getElementById('sconosciuto').hidden,
    nomi: [...document.querySelectorAll('#sconosciuto .nome')].map((n) => n.textContent),
    titolo: document.title,
  }));
  const caso = `the name "${nome}"`;
  verifica(`${caso}: said, with the name in both languages`, nome === ''
    ? !avviso.visto : avviso.visto && avviso.nomi.length === 2 && avviso.nomi.every((n) => n === nome),
  JSON.stringify(avviso));
  verifica(`${caso}: ostrel runs`, avviso.titolo.startsWith('ostrel'), avviso.titolo);
});
// Opened as a file: it says that it must be served over http, and how.
prova_su_pagina('the page carries its own policy', { guasti_attesi: true }, async (pagina) => {
  await pagina.goto('file://' + path.resolve(sito, 'index.html'));
  // Its own policy goes with it wherever it is served from, or from no server at all.
  const politica = await pagina.getAttribute('meta[http-equiv="Content-Security-Policy"]', 'content');
  verifica('the page carries its own policy', /script-src 'self' 'wasm-unsafe-eval'(;|$)/.test(politica ?? ''), politica);
  // How to serve the folder that the page is in, the built site's or the unpacked release's
  // alike: a command that names no other folder.
  const detto = await pagina.isVisible('#da-file') ? await pagina.textContent('#da-file') : '';
  verifica('opened as a file: said', detto.includes('python3 -m http.server') && !/ -d |build-web|sito/.test(detto), detto);
  await pagina.waitForTimeout(500);
  const stato = await pagina.textContent('#stato');
  verifica('opened as a file: nothing else says that a script failed', !/caricare|could not/.test(stato) &&
    stato.includes('server'), stato);
});
// The early script that comes after the page's own: the page has started the run's worker
// already, and the program's script is asked for once, for that worker alone.
prova_su_pagina('the early script late: no second worker', {}, async (pagina) => {
  await pagina.route('**/anticipo.js', async (via) => {
    await new Promise((fatto) => setTimeout(fatto, 2000));
    await via.continue();
  });
  const chiesti = [];
  pagina.on('request', (r) => new URL(r.url()).pathname.endsWith('/ostrel.js') && chiesti.push(r.url()));
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await pagina.waitForFunction(() => [...document.scripts].some((s) => s.src.endsWith('anticipo.js')) &&
    performance.getEntriesByName(new URL('anticipo.js', location.href).href).length > 0);
  await pagina.waitForTimeout(500);
  await digita(pagina, '0 0.1');
  await attendi_stato(pagina, 'stato di uscita');
  verifica('the early script late: the program\'s script asked for once', chiesti.length === 1, chiesti.join(' '));
  verifica('the early script late: the run as ever', (await mostrato(pagina)) === atteso('ostrel', ['0 0.1'], '0 0.1\n'),
    await mostrato(pagina));
});

// A page's script that comes after its program has printed and waits: what the early worker
// said meanwhile is taken in the order it was said, so that a shared run's line is typed
// after its prompt, as a native run's screen has it.
prova_su_pagina('the page\'s script late: the early worker\'s messages in order', {}, async (pagina) => {
  await pagina.route('**/pagina.js', async (via) => {
    await new Promise((fatto) => setTimeout(fatto, 2000));
    await via.continue();
  });
  await pagina.goto(indirizzo + '?ingresso=0%200.1%0A');
  await attendi_stato(pagina, 'stato di uscita');
  const visto = await mostrato(pagina);
  const voluto = atteso('ostrel', ['0 0.1'], '0 0.1\n');
  verifica('the page\'s script late: the screen of a native run', visto === voluto, visto);
});

// A program that comes slowly: "loading" until it runs. One that cannot be loaded: said.
prova_su_pagina('a slow download: loading first', {}, async (pagina) => {
  await pagina.route('**/ostrel.wasm', async (via) => {
    await new Promise((fatto) => setTimeout(fatto, 1500));
    await via.continue();
  });
  await pagina.goto(indirizzo);
  await pagina.waitForTimeout(500);
  const prima = await pagina.textContent('#stato');
  await attendi_prompt(pagina, 0, 'ostrel');
  verifica('a slow download: loading first', prima.includes('Caricamento') && prima.includes('Loading'), prima);
  verifica('a slow download: then running', (await pagina.textContent('#stato')).includes('In esecuzione'),
    await pagina.textContent('#stato'));
});
for (const file of ['ostrel.wasm', 'ostrel.js']) prova_su_pagina(`${file} missing: said`, { guasti_attesi: true }, async (pagina) => {
  await pagina.route('**/' + file, (via) => via.fulfill({ status: 404 }));
  await pagina.goto(indirizzo);
  const detto = await attendi_stato(pagina, 'stato possibile caricare');
  verifica(`${file} missing: said`, detto.includes('could not be loaded'), detto);
});

// Before the page's own script runs, the page itself says that it is loading, and has no Stop
// to press; where that script, or the terminal that it imports, cannot be loaded, its status
// says so, with no Stop and no terminal left.
prova_su_pagina('before the script: loading, said by the page', {}, async (pagina) => {
  await pagina.route('**/pagina.js', async (via) => {
    await new Promise((fatto) => setTimeout(fatto, 1500));
    await via.continue();
  });
  await pagina.goto(indirizzo, { waitUntil: 'commit' });
  await pagina.waitForSelector('#stato');
  const prima = await pagina.textContent('#stato');
  verifica('before the script: loading, said by the page', prima.includes('Caricamento') && prima.includes('Loading'), prima);
  verifica('before the script: no Stop', await pagina.isHidden('#ferma'), 'Stop shown');
  await pagina.waitForFunction(() => window.funzioni !== undefined);
  await attendi_prompt(pagina, 0, 'ostrel');
});
for (const file of ['pagina.js', 'xterm/xterm.esm.js']) prova_su_pagina(`${file} missing: said`, { guasti_attesi: true }, async (pagina) => {
  await pagina.route('**/' + file, (via) => via.fulfill({ status: 404 }));
  await pagina.goto(indirizzo);
  const detto = await attendi_stato(pagina, 'stato possibile caricare');
  verifica(`${file} missing: said`, detto.includes('could not be loaded: pagina.js'), detto);
  verifica(`${file} missing: no Stop, no terminal`, await pagina.isHidden('#ferma') && await pagina.isHidden('#terminale'),
    'still shown');
});

// On a slow line, 2 s there and back and 50 kB/s, as a school's may be: every file that the
// first prompt needs is asked for in the round trip after the page, but the worker's script,
// which comes as the worker starts; the source and the rest after the first prompt, which
// comes within 17 s, and within 9 s where the site is served compressed, as static hosts
// serve it. Before the page's own files come, the status is on screen at the first paint.
const PRIMI = ['', 'anticipo.js', 'xterm/xterm.css', 'stile.css', 'xterm/xterm.esm.js', 'ostrel.wasm', 'avvisi.js', 'pagina.js'];
for (const [come, dove, tetto] of [['uncompressed', '', 17], ['compressed', 'gz/', 9]]) {
  prova_su_pagina(`a slow line, ${come}: the first prompt within ${tetto} s`, {}, async (pagina) => {
    const cdp = await pagina.context().newCDPSession(pagina);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 2000, downloadThroughput: 50000, uploadThroughput: 50000 });
    // Whether the status stood in the page when it was first painted.
    await pagina.addInitScript(() => {
      new PerformanceObserver((voci) => {
        if (voci.getEntriesByName('first-paint').length > 0)
          window.stato_al_primo_disegno = document.getElementById('stato')?.textContent ?? null;
      }).observe({ type: 'paint', buffered: true });
    });
    const chiesti = [];
    pagina.on('request', (r) => chiesti.push([r.url().slice((indirizzo + dove).length), Date.now()]));
    const inizio = Date.now();
    await pagina.goto(indirizzo + dove, { waitUntil: 'commit', timeout: 60000 });
    const pagina_giunta = Date.now();
    await pagina.waitForFunction(() => window.funzioni?.testo().includes('dammi'), null, { timeout: 60000 });
    const secondi = (Date.now() - inizio) / 1000;
    verifica(`a slow line, ${come}: the first prompt within ${tetto} s (${secondi} s)`, secondi < tetto, secondi + ' s');
    // What was asked for before the first prompt, at which the source is asked for.
    const al_prompt = chiesti.find(([file]) => file === 'sorgente.js')?.[1] ?? inizio + secondi * 1000;
    const prima = chiesti.filter(([, quando]) => quando < al_prompt);
    const tardi = prima.filter(([file, quando]) => file !== 'ostrel.js' && quando > pagina_giunta + 1000);
    verifica(`a slow line, ${come}: all asked for at once, and nothing else`, tardi.length === 0 &&
      JSON.stringify(prima.map(([f]) => f).filter((f) => f !== 'ostrel.js').sort()) === JSON.stringify([...PRIMI].sort()) &&
      prima.some(([f]) => f === 'ostrel.js'), prima.map(([f, t]) => `${f || '/'} ${t - inizio}`).join(', '));
    const al_primo = await pagina.evaluate(() => window.stato_al_primo_disegno);
    verifica(`a slow line, ${come}: the status in the first paint`, al_primo?.includes('Caricamento') ?? false, String(al_primo));
  });
}

// The worker's own check of the name: a program's worker runs that program alone, whatever
// the page asks of it, and loads nothing for another name.
prova_su_pagina('the worker refuses a name that is not its program', {}, async (pagina) => {
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  // The source view loads after the first prompt: its requests are not the workers'.
  await attendi_sorgente(pagina);
  const chiesti = [];
  pagina.on('request', (r) => chiesti.push(new URL(r.url()).pathname));
  const risposte = await pagina.evaluate((nomi) => Promise.all(nomi.map((n) => new Promise((fatto) => {
    const w = new Worker('ostrel.js');
    w.onmessage = (e) => { fatto(e.data); w.terminate(); };
    w.onerror = (e) => { e.preventDefault(); fatto({ onerror: e.message }); w.terminate(); };
    w.postMessage({ tipo: 'avvia', nome: n });
  }))), ['vandry', 'https://example.invalid/x', '../ostrel', 'zzz', 'ostrel.js', '']);
  verifica('the worker refuses a name that is not its program',
    risposte.every((m) => m.tipo === 'errore' && m.testo === 'programma sconosciuto'), JSON.stringify(risposte));
  verifica('the worker loads nothing for it', chiesti.every((c) => c === '/ostrel.js'), chiesti.join(' '));
});

// A browser that starts no worker, as under a policy of Trusted Types: said, not left loading.
prova_su_pagina('a worker that cannot start: said', { guasti_attesi: true }, async (pagina) => {
  await pagina.goto(indirizzo + 'tt/');
  const detto = await attendi_stato(pagina, 'stato possibile avviare');
  verifica('a worker that cannot start: said in both languages', detto.includes('could not be started'), detto);
  verifica('a worker that cannot start: no Stop', await pagina.isHidden('#ferma'), 'shown');
});

// Accessibility: axe-core finds no violation of WCAG 2.1 A or AA at the prompt and after a
// run; the terminal's input has an Italian name; Shift+Tab leaves the terminal.
for (const [programma, risposte] of [['ostrel', ['0 0.1']], ['vandry', ['0 0', '4 3', '8 0']]]) prova_su_pagina(`${programma}: no WCAG 2.1 AA violation at the prompt`, { viewport: { width: 1400, height: 900 } }, async (pagina) => {
  await pagina.goto(indirizzo + '?programma=' + programma);
  await attendi_prompt(pagina, 0, programma);
  await attendi_sorgente(pagina);
  const al_prompt = await violazioni(pagina);
  verifica(`${programma}: no WCAG 2.1 AA violation at the prompt`, al_prompt.length === 0, al_prompt.join('; '));
  const nome = await pagina.getAttribute('.xterm textarea', 'aria-label');
  verifica(`${programma}: the terminal's input named in Italian`, (nome ?? '').startsWith('Input del terminale'), nome);
  await rispondi(pagina, programma, risposte);
  const dopo = await violazioni(pagina);
  verifica(`${programma}: no WCAG 2.1 AA violation after a run`, dopo.length === 0, dopo.join('; '));
  await pagina.focus('.xterm textarea');
  await pagina.keyboard.press('Shift+Tab');
  const fuori = await pagina.evaluate(() => !document.activeElement.closest('#terminale'));
  verifica(`${programma}: Shift+Tab leaves the terminal`, fuori, 'the focus stayed');
});

// At a laptop's widths too, the source stands beside the terminal, within the screen.
for (const larghezza of [1280, 1366, 1440, 1536]) prova_su_pagina(`${larghezza} px: the source beside the terminal`, { viewport: { width: larghezza, height: 800 } }, async (pagina) => {
  await pagina.goto(indirizzo);
  await attendi_prompt(pagina, 0, 'ostrel');
  await attendi_sorgente(pagina);
  const accanto = await pagina.evaluate(() => {
    const sorgente = document.getElementById('sorgente').getBoundingClientRect();
    return sorgente.left >= document.getElementById('terminale').getBoundingClientRect().right &&
      sorgente.right <= window.innerWidth && sorgente.width >= 250 &&
      document.documentElement.scrollWidth <= window.innerWidth;
  });
  verifica(`${larghezza} px: the source beside the terminal`, accanto, 'not beside it');
  // Beside it, 72 characters of code a line at the least, after the lines' numbers, and the
  // terminal's box wide enough for a chart row, 76 columns.
  await rispondi(pagina, 'ostrel', ['0 0.1']);
  const misure = await pagina.evaluate(() => {
    const codice = document.querySelector('.codice');
    const riga = document.querySelector('#codice-sorgente .riga');
    const numero = parseFloat(getComputedStyle(riga, '::before').width) + parseFloat(getComputedStyle(riga, '::before').paddingRight) +
      parseFloat(getComputedStyle(riga, '::before').marginRight);
    const saggio = document.createElement('span');
    saggio.textContent = 'x'.repeat(100);
    document.getElementById('codice-sorgente').append(saggio);
    const carattere = saggio.getBoundingClientRect().width / 100;
    saggio.remove();
    const terminale = document.getElementById('terminale');
    const stile = getComputedStyle(terminale);
    const colonna = document.querySelector('.xterm-screen').getBoundingClientRect().width / 100;
    return { codice: Math.floor((codice.clientWidth - numero) / carattere),
      colonne: Math.floor((terminale.clientWidth - parseFloat(stile.paddingLeft) - parseFloat(stile.paddingRight)) / colonna) };
  });
  verifica(`${larghezza} px: 72 characters of code a line, and a chart row whole`, misure.codice >= 72 && misure.colonne >= 76,
    JSON.stringify(misure));
});


// A narrow frame, as on a phone's lesson, far down a lesson: its load moves the lesson not at
// all, though the page brings its terminal into view at a phone's width when it stands alone.
prova_su_pagina('framed narrow: the load moves the lesson not at all', { viewport: { width: 390, height: 844 } }, async (pagina) => {
  const testo = '<p>' + 'Una lezione sulle rette. '.repeat(40) + '</p>';
  const corpo = `<!DOCTYPE html><html><body>${testo.repeat(3)}<iframe src="${indirizzo}?ingresso=0%200.1%0A" ` +
    `width="360" height="600"></iframe>${testo.repeat(6)}</body></html>`;
  const server_lezione = await lezione(corpo);
  try {
    await pagina.goto(`http://127.0.0.1:${server_lezione.address().port}/lezione.html`);
    const cornice = pagina.frames().find((f) => f !== pagina.mainFrame());
    await cornice.waitForFunction(() => document.getElementById('stato').textContent.includes('stato di uscita'));
    await pagina.waitForTimeout(500);
    verifica('framed narrow: the lesson where it was', await pagina.evaluate(() => window.scrollY) === 0,
      String(await pagina.evaluate(() => window.scrollY)));
  } finally {
    server_lezione.close();
  }
});

// Framed in a lesson page of another origin, with Incorpora's code: the page takes no focus
// until the reader clicks into it, so Space and Page Down scroll the lesson and type nothing;
// a click into the terminal, and the run goes as anywhere.
prova_su_pagina('framed in a lesson: the focus only once clicked, and the code to embed', { viewport: { width: 1280, height: 800 } },
  async (pagina, seconda) => {
  await pagina.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await pagina.goto(indirizzo + '?ingresso=' + encodeURIComponent('0 0.1\n'));
  await attendi_stato(pagina, 'stato di uscita');
  await pagina.click('#incorpora');
  // The code comes once its module has loaded, and the word that it is copied once it is.
  await pagina.waitForSelector('#incorporato .copiato:not([hidden]), #incorporato .non-copiato:not([hidden])');
  const codice = await pagina.textContent('#codice-incorporato');
  const copiato = await pagina.evaluate(() => navigator.clipboard.readText());
  const voluto = new URL(await pagina.getAttribute('#collegamento', 'href'), indirizzo).href.replace(/&/g, '&amp;');
  verifica('Incorpora: the frame of the run, shown and copied', codice === copiato &&
    codice.startsWith(`<iframe src="${voluto}" width="`) && codice.endsWith(' title="ostrel \u00b7 Funzioni"></iframe>'), codice);
  const dove = await pagina.evaluate(() => {
    const r = document.getElementById('incorporato').getBoundingClientRect();
    return { alto: r.top, basso: r.bottom, schermo: innerHeight };
  });
  verifica('Incorpora: the code on screen where it is made', dove.alto >= 0 && Math.floor(dove.basso) <= dove.schermo, JSON.stringify(dove));
  verifica('Incorpora: says it is copied', await pagina.isVisible('#incorporato .copiato') &&
    await pagina.isHidden('#incorporato .non-copiato'), await pagina.innerText('#incorporato'));
  // Served at 127.0.0.1, the page says that no learner's machine reaches that address.
  verifica('Incorpora at 127.0.0.1: said to lead to this computer alone', await pagina.isVisible('#solo-qui'),
    await pagina.innerText('#incorporato'));
  await pagina.close();

  // The lesson, on another origin: a server of its own on another port, its page the frame
  // of a run with no input between long paragraphs.
  const testo = '<p>' + 'Una lezione sulle rette. '.repeat(40) + '</p>';
  const cornice_vuota = codice.replace(/programma=ostrel&amp;ingresso=[^"]*/, 'programma=ostrel');
  const corpo = `<!DOCTYPE html><html><body>${testo}${cornice_vuota}<a id="dopo" href="#dopo">dopo</a>` +
    `${testo.repeat(12)}</body></html>`;
  const server_lezione = await lezione(corpo);
  after(() => server_lezione.close());
  const altra = await seconda({ viewport: { width: 1280, height: 800 } });
  await altra.goto(`http://127.0.0.1:${server_lezione.address().port}/lezione.html`);
  const riquadro = altra.frameLocator('iframe');
  const cornice = altra.frames().find((f) => f !== altra.mainFrame());
  await cornice.waitForFunction(() => window.funzioni?.testo().includes('dammi'));
  await altra.waitForTimeout(500);
  const fuoco = await altra.evaluate(() => document.activeElement.tagName);
  await altra.keyboard.press('Space');
  await altra.waitForTimeout(1000);
  const dopo_spazio = await altra.evaluate(() => window.scrollY);
  await altra.keyboard.press('PageDown');
  await altra.waitForTimeout(1000);
  const dopo_pagina = await altra.evaluate(() => window.scrollY);
  const nel_terminale = await cornice.evaluate(() => window.funzioni.testo());
  verifica('framed: no focus taken at load', fuoco !== 'IFRAME', fuoco);
  verifica('framed: Space and Page Down scroll the lesson', dopo_spazio > 0 && dopo_pagina > dopo_spazio,
    `${dopo_spazio}, ${dopo_pagina}`);
  verifica('framed: nothing typed into the program', !/float\s+\S/.test(nel_terminale), nel_terminale.slice(0, 200));
  await cornice.evaluate(() => document.querySelector('.xterm-screen').scrollIntoView({ block: 'center' }));
  await altra.waitForTimeout(500);
  // The terminal's cursor blinks, which Playwright takes for an element never still.
  await riquadro.locator('.xterm-screen').click({ force: true });
  await altra.keyboard.type('0 0.1', { delay: 10 });
  await altra.keyboard.press('Enter');
  await cornice.waitForFunction(() => document.getElementById('stato').textContent.includes('stato di uscita 0'));
  verifica('framed: a click into the terminal, and the run goes', (await cornice.evaluate(() => window.funzioni.testo())).includes('FINE DEL GRAFICO'),
    'no chart');
  // A click on a chart row inside moves neither the lesson nor the frame.
  const prima = { lezione: await altra.evaluate(() => window.scrollY), cornice: await cornice.evaluate(() => window.scrollY) };
  await riquadro.locator('.xterm-rows > div', { hasText: 'X= 0.000000' }).click({ force: true });
  await cornice.waitForFunction(() => !document.getElementById('spiegazione').hidden);
  await altra.waitForTimeout(500);
  const dopo_clic = { lezione: await altra.evaluate(() => window.scrollY), cornice: await cornice.evaluate(() => window.scrollY) };
  verifica('framed: a click on a row moves neither the lesson nor the frame', JSON.stringify(prima) === JSON.stringify(dopo_clic),
    `${JSON.stringify(prima)} then ${JSON.stringify(dopo_clic)}`);
  // Escape, then Tab: out of the terminal and on past the frame, to the lesson's next link.
  await altra.keyboard.press('Escape');
  await altra.keyboard.press('Tab');
  const fuori = await cornice.evaluate(() => document.activeElement?.className ?? '');
  let passi = 0;
  while (passi < 20 && await altra.evaluate(() => document.activeElement?.id) !== 'dopo') {
    await altra.keyboard.press('Tab');
    passi++;
  }
  verifica('framed: Escape and Tab leave the terminal, and Tab goes on to the lesson after the frame',
    !fuori.includes('xterm-helper-textarea') && await altra.evaluate(() => document.activeElement?.id) === 'dopo',
    `${fuori}, ${passi} more presses`);
  // A lesson that does not allow its frame to write the clipboard: the code is shown, and the
  // page says it is copied only where it is.
  await altra.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await altra.evaluate(() => navigator.clipboard.writeText(''));
  await riquadro.locator('#incorpora').click();
  await cornice.waitForSelector('#incorporato .copiato:not([hidden]), #incorporato .non-copiato:not([hidden])');
  const nel_riquadro = await cornice.textContent('#codice-incorporato');
  const negli_appunti = await altra.evaluate(() => navigator.clipboard.readText());
  verifica('framed: Incorpora says it is copied only where it is', nel_riquadro.startsWith('<iframe') &&
    (await cornice.isVisible('#incorporato .copiato')) === (negli_appunti === nel_riquadro) &&
    (await cornice.isVisible('#incorporato .non-copiato')) === (negli_appunti !== nel_riquadro),
    `${await cornice.innerText('#incorporato')} / ${negli_appunti.slice(0, 40)}`);
});
