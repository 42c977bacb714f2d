// The site as built, under node with no browser: the page's Content-Security-Policy whole, and
// no program that names a folder of the machine that built it.
//   node web/tests/sito_test.mjs SITO SOURCES BUILD
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

const [sito, sorgenti, build] = process.argv.slice(2);

test('the page carries its whole Content-Security-Policy', () => {
  const html = fs.readFileSync(path.join(sito, 'index.html'), 'utf8');
  const politica = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)?.[1] ?? '';
  const direttive = new Map(politica.split(';').map((d) => d.trim().split(/\s+/)).map(([nome, ...valori]) => [nome, valori.join(' ')]));
  const attese = [
    ['default-src', "'self'"],
    ['script-src', "'self' 'wasm-unsafe-eval'"],
    ['style-src', "'self' 'unsafe-inline'"],
    ['img-src', "'self' data:"],
    ['object-src', "'none'"],
    ['base-uri', "'none'"],
    ['form-action', "'none'"],
  ];
  assert.deepEqual([...direttive], attese, politica);
});

test('no program names the folders it was built from', () => {
  const programmi = fs.readdirSync(sito).filter((f) => f.endsWith('.wasm'));
  assert.ok(programmi.length >= 2, programmi.join(' '));
  for (const programma of programmi) {
    const byte = fs.readFileSync(path.join(sito, programma));
    for (const cartella of [sorgenti, build])
      assert.equal(byte.indexOf(path.resolve(cartella)), -1, `${programma} names ${cartella}`);
    // It names its sources from the project's top folder, as the page holds them.
    assert.notEqual(byte.indexOf('samples/7-function/'), -1, `${programma} names none of its sources`);
  }
});
