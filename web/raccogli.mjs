// The page's script as one file: the module ENTRY with the page's modules that it imports
// as it starts, each run once in a scope of its own before the modules that import it, so
// that on a slow line the page's script comes in one request and not in one a module. A
// module imported only once asked for, import('./...'), and an import from another folder
// (xterm.js) stay files of their own.
//   node web/raccogli.mjs ENTRY OUT
import fs from 'node:fs';
import path from 'node:path';

const [ingresso, uscita] = process.argv.slice(2);
const cartella = path.dirname(ingresso);
// The forms that the page's modules use: named imports from a module beside them, and
// exports declared where they are made.
const IMPORTA = /^import \{([^}]*)\} from '\.\/([\w-]+\.js)';\n/gm;
const ESPORTA = /^export ((?:async )?function\*? |class |const |let )([\w$]+)/gm;

const variabile = (file) => 'modulo_' + file.replace(/\W/g, '_');
const parti = [];
const visti = new Set();

// The module file, after the modules it imports: its imports become the names of theirs.
function raccogli(file, primo) {
  if (visti.has(file))
    return;
  visti.add(file);
  let testo = fs.readFileSync(path.join(cartella, file), 'utf8');
  testo = testo.replace(IMPORTA, (_, nomi, da) => {
    raccogli(da, false);
    return `const {${nomi.replace(/\s+as\s+/g, ': ')}} = ${variabile(da)};\n`;
  });
  if (primo) {
    parti.push(`// ${file}\n${testo}`);
    return;
  }
  if (/^import\b/m.test(testo))
    throw new Error(`${file}: an import that only the first module may make`);
  const esportati = [];
  testo = testo.replace(ESPORTA, (_, come, nome) => {
    esportati.push(nome);
    return come + nome;
  });
  if (/^export\b/m.test(testo))
    throw new Error(`${file}: an export of a form that is not read here`);
  parti.push(`// ${file}\nconst ${variabile(file)} = (() => {\n${testo}return { ${esportati.join(', ')} };\n})();\n`);
}

raccogli(path.basename(ingresso), true);
// The first module's own imports from elsewhere stay at the top, where a module has them.
const primo = parti.pop();
const fuori = primo.match(/^import .*;\n/gm) ?? [];
const resto = primo.replace(/^import .*;\n/gm, '');
fs.writeFileSync(uscita, fuori.join('') + parti.join('\n') + '\n' + resto);
