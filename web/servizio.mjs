// The service worker of the site, written into it once every other file of it is made: the
// worker's code (pagina/servizio.js) after the list of the site's files, each with the
// SHA-256 of its bytes, and the name of the cache that keeps them, which the files' names
// and bytes give, so that a site that changes in any byte is kept afresh under a new name,
// and never in part.
//   node web/servizio.mjs SITO
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [sito] = process.argv.slice(2);
const NOME = 'servizio.js';
const codice = fs.readFileSync(new URL('pagina/servizio.js', import.meta.url), 'utf8');

function elenca(cartella) {
  return fs.readdirSync(path.join(sito, cartella), { withFileTypes: true }).flatMap((voce) => {
    const dove = cartella ? cartella + '/' + voce.name : voce.name;
    return voce.isDirectory() ? elenca(dove) : [dove];
  });
}
// In one order wherever the site is built, the worker itself aside.
const file = elenca('').filter((f) => f !== NOME).sort();
const impronta = crypto.createHash('sha256');
const impronte = {};
for (const f of file) {
  const byte = fs.readFileSync(path.join(sito, f));
  impronta.update(f + '\0').update(byte).update('\0');
  impronte[f] = crypto.createHash('sha256').update(byte).digest('hex');
}
// The page at the site's own address is its index.html.
impronte['./'] = impronte['index.html'];
const testa = `const CUSTODIA = ${JSON.stringify('funzioni-' + impronta.digest('hex').slice(0, 16))};\n` +
  `const FILE = ${JSON.stringify(Object.fromEntries(['./', ...file].map((f) => [f, impronte[f]])), null, 1)};\n`;
fs.writeFileSync(path.join(sito, NOME), testa + codice);
