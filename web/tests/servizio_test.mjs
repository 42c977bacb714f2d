// The service worker that web/servizio.mjs writes into a site, under node with no browser:
// the cache's name comes from the site's files, names and bytes, and from nothing else.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

const SCRIPT = new URL('../servizio.mjs', import.meta.url).pathname;
// The worker that the script writes for the site in cartella.
function scritto(cartella) {
  const esito = spawnSync(process.execPath, [SCRIPT, cartella]);
  assert.equal(esito.status, 0, String(esito.stderr));
  return fs.readFileSync(path.join(cartella, 'servizio.js'), 'utf8');
}
const custodia = (testo) => testo.match(/^const CUSTODIA = "([^"]+)";/)[1];

test('the same site gives the same worker, whatever worker it held before', (t) => {
  const sito = fs.mkdtempSync(path.join(os.tmpdir(), 'servizio-'));
  t.after(() => fs.rmSync(sito, { recursive: true }));
  fs.writeFileSync(path.join(sito, 'index.html'), '<!DOCTYPE html>');
  fs.mkdirSync(path.join(sito, 'manuale'));
  fs.writeFileSync(path.join(sito, 'manuale', 'a.html'), 'a');
  const primo = scritto(sito);
  assert.equal(scritto(sito), primo, 'run twice');
  fs.writeFileSync(path.join(sito, 'servizio.js'), 'an earlier build\'s worker');
  assert.equal(scritto(sito), primo, 'over a worker left by an earlier build');
  // Each file with the SHA-256 of its bytes, and the page's own address with index.html's.
  const elenco = JSON.parse(primo.match(/^const FILE = ([^;]*);$/m)[1]);
  assert.equal(elenco['manuale/a.html'], crypto.createHash('sha256').update('a').digest('hex'));
  assert.equal(elenco['./'], elenco['index.html']);
  assert.equal(elenco['servizio.js'], undefined);
});

test('a file renamed with the same bytes gives the cache another name', (t) => {
  const sito = fs.mkdtempSync(path.join(os.tmpdir(), 'servizio-'));
  t.after(() => fs.rmSync(sito, { recursive: true }));
  fs.writeFileSync(path.join(sito, 'index.html'), '<!DOCTYPE html>');
  fs.writeFileSync(path.join(sito, 'a.js'), 'uno');
  const prima = custodia(scritto(sito));
  fs.renameSync(path.join(sito, 'a.js'), path.join(sito, 'b.js'));
  const dopo = custodia(scritto(sito));
  assert.notEqual(dopo, prima);
  // and a changed byte another still.
  fs.writeFileSync(path.join(sito, 'b.js'), 'due');
  assert.notEqual(custodia(scritto(sito)), dopo);
});
