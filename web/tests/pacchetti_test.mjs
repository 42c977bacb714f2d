// Every package that package-lock.json pins runs on the node that runs this: a package whose
// `engines` leaves this node out fails the check, by name, with what it asks for. npm only
// warns of it (EBADENGINE), and the package then fails when it runs.
//   node web/tests/pacchetti_test.mjs
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const semver = require('semver');

const blocco = JSON.parse(readFileSync(new URL('../package-lock.json', import.meta.url), 'utf8'));
const esclusi = Object.entries(blocco.packages)
  .filter(([, pacchetto]) => pacchetto.engines?.node)
  .filter(([, pacchetto]) => !semver.satisfies(process.version, pacchetto.engines.node))
  .map(([nome, pacchetto]) => `${nome.replace(/^node_modules\//, '')} ${pacchetto.version} needs node ${pacchetto.engines.node}`);
if (esclusi.length > 0) {
  console.error(`node ${process.version} (${process.execPath}) cannot run what web/package-lock.json pins:\n  ${esclusi.join('\n  ')}`);
  process.exit(1);
}
console.log(`node ${process.version}: every locked package runs on it`);
