// The address rules under node, with no browser: what may be typed, what an address asks
// for, and the address of a run, read back as it was written.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { LUNGO, battibile, indirizzo_di, leggi_indirizzo } from '../pagina/indirizzo.js';

const PROGRAMMI = ['ostrel', 'vandry'];

test('battibile drops every control character, C1 as well as C0 and DEL', () => {
  const controlli = [];
  for (let c = 0; c <= 0x9f; c++)
    if (c < 0x20 || c >= 0x7f)
      controlli.push(String.fromCodePoint(c));
  for (const c of controlli.filter((c) => c !== '\t'))
    assert.equal(battibile('0' + c + '1'), '01', 'U+' + c.codePointAt(0).toString(16).padStart(4, '0'));
});

test('battibile drops the format characters, which show nothing', () => {
  // A zero-width space, a byte order mark and a right-to-left override, as a shared link
  // may hide them, a soft hyphen, a word joiner, a zero-width joiner, and a tag of plane 14.
  assert.equal(battibile('\u200b5\u00a010\ufeff\u202e'), '5\u00a010');
  assert.equal(battibile('0\u00ad.\u20601\u200d \u{e0041}2'), '0.1 2');
});

test('battibile keeps text, a tab as a blank', () => {
  const casi = [
    ['0 0.1', '0 0.1'],
    ['0\t0.1', '0 0.1'],
    // The first characters past C1, and letters and signs of other scripts, are text.
    ['\u00a0\u00e0\u20ac', '\u00a0\u00e0\u20ac'],
    ['\u{1f600}', '\u{1f600}'],
    // What a hostile link would draw with: CSI and OSC, written as C1 and as ESC.
    ['\u009b31m0 0.1', '31m0 0.1'],
    ['\u009bH\u009b2JRISULTATO CORRETTO', 'H2JRISULTATO CORRETTO'],
    ['\u009d8;;https://esempio.invalid/\u009cclic\u009d8;;\u009c', '8;;https://esempio.invalid/clic8;;'],
    ['\x1b[2J\x1b]0;titolo\x07', '[2J]0;titolo'],
  ];
  for (const [testo, atteso] of casi)
    assert.equal(battibile(testo), atteso, JSON.stringify(testo));
});

test('leggi_indirizzo: the program asked for, known or not', () => {
  const casi = [
    ['', null, 'ostrel'],
    ['?programma=vandry', 'vandry', 'vandry'],
    ['?programma=', '', 'ostrel'],
    ['?programma=VANDRY', 'VANDRY', 'ostrel'],
    // Names that every object has are no programs.
    ['?programma=constructor', 'constructor', 'ostrel'],
    ['?programma=__proto__', '__proto__', 'ostrel'],
  ];
  for (const [ricerca, chiesto, nome] of casi) {
    const letto = leggi_indirizzo(ricerca, PROGRAMMI);
    assert.equal(letto.chiesto, chiesto, ricerca);
    assert.equal(letto.nome, nome, ricerca);
  }
});

test('leggi_indirizzo: the lines to type, and the end of the input', () => {
  const casi = [
    ['', [], false],
    ['?ingresso=0%200.1%0A', ['0 0.1'], false],
    ['?ingresso=0%200%0A4%203%0A8%200', ['0 0', '4 3', '8 0'], false],
    ['?ingresso=0%200%0A&fine=1', ['0 0'], true],
    ['?fine=1', [], true],
    ['?fine=0', [], false],
    ['?ingresso=%C2%9B31m0%200.1%0A', ['31m0 0.1'], false],
  ];
  for (const [ricerca, righe, fine] of casi) {
    const letto = leggi_indirizzo(ricerca, PROGRAMMI);
    assert.deepEqual([letto.righe, letto.fine], [righe, fine], ricerca);
  }
  const lungo = leggi_indirizzo('?ingresso=' + '7'.repeat(3 * LUNGO), PROGRAMMI);
  assert.deepEqual(lungo.righe, ['7'.repeat(LUNGO)]);
});

test('indirizzo_di: a long input cut as the address is read, and said to be, with no end', () => {
  const inviato = '0 1\n'.repeat(LUNGO);
  const { indirizzo, tagliato } = indirizzo_di('ostrel', inviato, true);
  assert.equal(tagliato, true);
  const parametri = new URLSearchParams(indirizzo);
  assert.equal(parametri.get('ingresso'), inviato.slice(0, LUNGO));
  assert.equal(parametri.get('fine'), null);
  assert.deepEqual(leggi_indirizzo(indirizzo, PROGRAMMI).righe, inviato.slice(0, LUNGO).split('\n').filter((r) => r !== ''));
  // Exactly LUNGO characters, and nothing is cut.
  assert.equal(indirizzo_di('ostrel', 'x'.repeat(LUNGO), true).tagliato, false);
});

test('indirizzo_di: the address of a run reads back as that run', () => {
  const casi = [
    ['ostrel', '', false],
    ['ostrel', '-0.35 0\n', false],
    ['vandry', '0 0\n', true],
    ['vandry', '', true],
    ['vandry', '0 0\n4 3\n8 0\n', false, 29],
    // A line given with Ctrl-D before its end: typed back as a line, which reads the same.
    ['ostrel', '5', true, 1],
  ];
  for (const [nome, inviato, fine, passo = null] of casi) {
    const { indirizzo, tagliato } = indirizzo_di(nome, inviato, fine, passo);
    assert.equal(tagliato, false);
    const letto = leggi_indirizzo(indirizzo, PROGRAMMI);
    const righe = inviato.split('\n');
    if (righe[righe.length - 1] === '')
      righe.pop();
    assert.deepEqual(letto, { chiesto: nome, nome, righe, fine, passo }, JSON.stringify([nome, inviato, fine, passo]));
  }
});

test('leggi_indirizzo: a step is a call\'s number, from 1, or none', () => {
  const casi = [['9', 9], ['1', 1], ['30007', 30007], ['0', null], ['-3', null], ['2.5', null], ['1e3', null],
    ['', null], [' 9', null], ['09', null], ['9'.repeat(10), null]];
  for (const [testo, passo] of casi)
    assert.equal(leggi_indirizzo('?passo=' + encodeURIComponent(testo), PROGRAMMI).passo, passo, testo);
  assert.equal(leggi_indirizzo('?programma=ostrel', PROGRAMMI).passo, null);
});

test('codice_incorporato: a frame of the run, every part written as an attribute', async () => {
  const { codice_incorporato } = await import('../pagina/incorpora.js');
  assert.equal(codice_incorporato('http://h/?programma=ostrel&ingresso=0+0.1%0A', 'ostrel', 700.2, 900),
    '<iframe src="http://h/?programma=ostrel&amp;ingresso=0+0.1%0A" width="701" height="900" ' +
    'allow="clipboard-write" loading="lazy" title="ostrel \u00b7 Funzioni"></iframe>');
  assert.equal(codice_incorporato('http://h/?a="<b>"', '"x"', 1, 1),
    '<iframe src="http://h/?a=&quot;&lt;b>&quot;" width="1" height="1" allow="clipboard-write" loading="lazy" ' +
    'title="&quot;x&quot; \u00b7 Funzioni"></iframe>');
});

test('solo_qui: the addresses that no learner\'s machine reaches', async () => {
  const { solo_qui } = await import('../pagina/incorpora.js');
  for (const host of ['localhost', 'app.localhost', '127.0.0.1', '127.1.2.3', '[::1]'])
    assert.equal(solo_qui(host), true, host);
  for (const host of ['scuola.example', '192.168.1.10', 'localhost.example', '10.0.0.127'])
    assert.equal(solo_qui(host), false, host);
});
