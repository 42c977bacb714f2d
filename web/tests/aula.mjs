// The unpacked release as its README tells a teacher to serve it: python3 -m http.server in
// its folder, and the page opened in Chromium runs a shared run to its end.
//   node web/tests/aula.mjs FOLDER     (Chromium: the one in CHROMIUM)
import { spawn } from 'node:child_process';
import net from 'node:net';
import { chromium } from 'playwright-core';

const [cartella] = process.argv.slice(2);
const porta = await new Promise((fatto) => {
  const prova = net.createServer().listen(0, '127.0.0.1', () => {
    const { port } = prova.address();
    prova.close(() => fatto(port));
  });
});
const server = spawn('python3', ['-m', 'http.server', String(porta), '--bind', '127.0.0.1'], { cwd: cartella, stdio: 'ignore' });
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM, args: ['--disable-gpu', '--no-first-run'] });
let esito = 1;
try {
  const pagina = await browser.newPage();
  const indirizzo = `http://127.0.0.1:${porta}/?ingresso=0%200.1%0A`;
  // Until the server listens.
  for (let i = 0; ; i++) {
    try {
      await pagina.goto(indirizzo);
      break;
    } catch (e) {
      if (i === 50)
        throw e;
      await new Promise((fatto) => setTimeout(fatto, 100));
    }
  }
  await pagina.waitForFunction(() => document.getElementById('stato').textContent.includes('stato di uscita'), null, { timeout: 30000 });
  const stato = await pagina.textContent('#stato');
  const schermo = await pagina.evaluate(() => window.funzioni.testo());
  if (stato.includes('stato di uscita 0') && schermo.includes('intervallo considerato  0.000000  0.100000') &&
      schermo.includes('FINE DEL GRAFICO')) {
    console.log('served with python3 -m http.server: ostrel 0 0.1 ran to its end');
    esito = 0;
  } else {
    console.error(`served with python3 -m http.server: ${stato}\n${schermo}`);
  }
} finally {
  await browser.close();
  server.kill();
}
process.exit(esito);
