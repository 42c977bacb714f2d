// The three browser engines that a class meets, each driven by a well-kept client behind the
// same few verbs, so that one case runs in all three: Chromium through playwright-core (the
// browser that banco.mjs starts), Firefox ESR through puppeteer-core over WebDriver BiDi, and
// WebKitGTK's MiniBrowser through WebKitWebDriver and selenium-webdriver. Firefox and
// WebKitGTK need a display: their tests run under xvfb-run. The programs are the ones on PATH,
// or FIREFOX, WEBKITWEBDRIVER and MINIBROWSER.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { Builder, Key, Origin } from 'selenium-webdriver';

function sul_path(nome) {
  for (const cartella of (process.env.PATH ?? '').split(path.delimiter))
    if (fs.existsSync(path.join(cartella, nome))) return path.join(cartella, nome);
  return null;
}
function minibrowser() {
  if (process.env.MINIBROWSER) return process.env.MINIBROWSER;
  for (const libreria of fs.readdirSync('/usr/lib', { withFileTypes: true }).filter((d) => d.isDirectory()))
    for (const versione of ['webkit2gtk-4.1', 'webkit2gtk-4.0', 'webkitgtk-6.0']) {
      const file = path.join('/usr/lib', libreria.name, versione, 'MiniBrowser');
      if (fs.existsSync(file)) return file;
    }
  return null;
}
const porta_libera = () => new Promise((fatto) => {
  const prova = net.createServer().listen(0, '127.0.0.1', () => {
    const { port } = prova.address();
    prova.close(() => fatto(port));
  });
});
// Until a check is true, every 50 ms, or fails after the time given.
async function finche(controllo, millisecondi, cosa) {
  const fine = Date.now() + millisecondi;
  for (;;) {
    if (await controllo()) return;
    if (Date.now() > fine) throw new Error(`not within ${millisecondi} ms: ${cosa}`);
    await new Promise((fatto) => setTimeout(fatto, 50));
  }
}

// A page, whatever drives it: vai(address); valuta(f, arg) runs f(arg) in the page, or in its
// first frame with cornice true, and gives what it gives, a promise's value too; attendi(f,
// arg) until that is true; clic(x, y) clicks at a point of the window; scrivi(text) types at
// the element with the focus, a line break as Enter; chiudi().
class Pagina {
  async attendi(f, arg, { cornice = false, millisecondi = 30000 } = {}) {
    await finche(() => this.valuta(f, arg, cornice), millisecondi, f.toString().slice(0, 120));
  }
}

// playwright-core's page and puppeteer-core's, whose verbs are the same; chiudi closes the
// page, or for puppeteer-core the browser that it started for the page alone.
class DaPagina extends Pagina {
  constructor(pagina, chiudi = () => pagina.close()) {
    super();
    this.pagina = pagina;
    this.chiudi = chiudi;
  }
  vai(indirizzo) { return this.pagina.goto(indirizzo); }
  valuta(f, arg, cornice = false) {
    return (cornice ? this.pagina.frames().find((c) => c !== this.pagina.mainFrame()) : this.pagina).evaluate(f, arg);
  }
  clic(x, y) { return this.pagina.mouse.click(x, y); }
  async scrivi(testo) {
    for (const riga of testo.split(/(\n)/))
      await (riga === '\n' ? this.pagina.keyboard.press('Enter') : this.pagina.keyboard.type(riga, { delay: 10 }));
  }
}

class DaSelenium extends Pagina {
  constructor(driver, server) {
    super();
    this.driver = driver;
    this.server = server;
  }
  vai(indirizzo) { return this.driver.get(indirizzo); }
  // As an asynchronous script, so that a promise's value comes back too.
  async valuta(f, arg, cornice = false) {
    if (cornice)
      await this.driver.switchTo().frame(0);
    try {
      const esito = await this.driver.executeAsyncScript(`const fatto = arguments[arguments.length - 1];
        Promise.resolve().then(() => (${f})(arguments[0])).then((v) => fatto({ v }), (e) => fatto({ e: String(e) }));`, arg);
      if ('e' in esito) throw new Error(esito.e);
      return esito.v;
    } finally {
      if (cornice)
        await this.driver.switchTo().defaultContent();
    }
  }
  clic(x, y) {
    return this.driver.actions().move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT }).click().perform();
  }
  async scrivi(testo) {
    for (const riga of testo.split(/(\n)/))
      await this.driver.actions().sendKeys(riga === '\n' ? Key.ENTER : riga).perform();
  }
  async chiudi() {
    await this.driver.quit();
    this.server.kill();
  }
}

// The engines, by name: whether this machine has it, and a new page at the size given.
export const MOTORI = {
  chromium: {
    c_e: () => true,
    async apri(browser, { width, height }) {
      return new DaPagina(await browser.newPage({ viewport: { width, height } }));
    },
  },
  firefox: {
    c_e: () => (process.env.FIREFOX || sul_path('firefox-esr')) !== null,
    async apri(_, { width, height }) {
      const browser = await puppeteer.launch({ browser: 'firefox', protocol: 'webDriverBiDi', headless: true,
        executablePath: process.env.FIREFOX || sul_path('firefox-esr') });
      const pagina = await browser.newPage();
      await pagina.setViewport({ width, height });
      return new DaPagina(pagina, () => browser.close());
    },
  },
  webkit: {
    c_e: () => (process.env.WEBKITWEBDRIVER || sul_path('WebKitWebDriver')) !== null && minibrowser() !== null,
    async apri(_, { width, height }) {
      const porta = await porta_libera();
      const server = spawn(process.env.WEBKITWEBDRIVER || sul_path('WebKitWebDriver'), [`--port=${porta}`], { stdio: 'ignore' });
      await finche(() => new Promise((fatto) => net.connect(porta, '127.0.0.1').on('connect', function () {
        this.end();
        fatto(true);
      }).on('error', () => fatto(false))), 10000, 'WebKitWebDriver listening');
      const driver = await new Builder().usingServer(`http://127.0.0.1:${porta}`).withCapabilities({
        browserName: 'MiniBrowser', 'webkitgtk:browserOptions': { binary: minibrowser(), args: ['--automation'] },
      }).build();
      const pagina = new DaSelenium(driver, server);
      // The window as large as the page's viewport is to be.
      await driver.manage().window().setRect({ width, height });
      const [dentro, fuori] = await pagina.valuta(() => [[innerWidth, innerHeight], [outerWidth, outerHeight]]);
      await driver.manage().window().setRect({ width: width + fuori[0] - dentro[0], height: height + fuori[1] - dentro[1] });
      return pagina;
    },
  },
};
