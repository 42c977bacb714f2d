// The site kept for a visit with no network, as a classroom's Wi-Fi may drop after the first
// load. This is the end of the site's service worker: web/servizio.mjs puts before it
// CUSTODIA, the cache's name, which the site's bytes give, and FILE, every file of the site
// with the SHA-256 of its bytes. The worker keeps the whole site under that name as it is
// installed, each file asked of the server itself, past the browser's own cache, which could
// hold an earlier release's, and checked against its SHA-256: a file of another release, as
// a server half way through an update serves, fails the install, and the release kept
// before stays. Once it runs it drops any cache of another release. A request goes to the
// network first, so that a page online is always the site as served; with no network, or a
// line that connects and does not answer, it gets the file as kept, at its own address. What
// the network gives is not kept: the cache holds one release whole, never a mix of two.

// How long the network has to answer before the kept copy is given instead, and how long
// the kept copies come first after the network has once failed to answer in time.
const ATTESA = 3000;
const LENTA = 30000;
let lenta_fino = 0;

const esadecimale = (byte) => [...new Uint8Array(byte)].map((b) => b.toString(16).padStart(2, '0')).join('');

async function tieni(custodia, file) {
  const risposta = await fetch(new Request(file, { cache: 'reload' }));
  if (!risposta.ok)
    throw new Error(`${file}: ${risposta.status}`);
  const impronta = esadecimale(await crypto.subtle.digest('SHA-256', await risposta.clone().arrayBuffer()));
  if (impronta !== FILE[file])
    throw new Error(`${file} is not this release's`);
  await custodia.put(file, risposta);
}

self.addEventListener('install', (evento) => {
  evento.waitUntil((async () => {
    const custodia = await caches.open(CUSTODIA);
    try {
      await Promise.all(Object.keys(FILE).map((file) => tieni(custodia, file)));
    } catch (errore) {
      await caches.delete(CUSTODIA);
      throw errore;
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (evento) => {
  evento.waitUntil(caches.keys()
    .then((nomi) => Promise.all(nomi.filter((n) => n.startsWith('funzioni-') && n !== CUSTODIA).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// A page is kept at its own address whatever its address asks (?programma=, ?ingresso=): the
// site's index.html, or a manual.
async function tenuta(richiesta) {
  const custodia = await caches.open(CUSTODIA);
  return custodia.match(richiesta, { ignoreSearch: richiesta.mode === 'navigate' });
}

async function risposta(richiesta) {
  if (Date.now() < lenta_fino) {
    const copia = await tenuta(richiesta);
    if (copia)
      return copia;
  }
  // Asked of the server afresh, as the page online must be the site as served. A failure
  // that comes after the kept copy was given is no one's to hear.
  const rete = fetch(richiesta, { cache: 'no-cache' });
  rete.catch(() => {});
  try {
    const prima = await Promise.race([rete, new Promise((fatto) => setTimeout(fatto, ATTESA, null))]);
    if (prima)
      return prima;
    lenta_fino = Date.now() + LENTA;
    return (await tenuta(richiesta)) ?? await rete;
  } catch (errore) {
    const copia = await tenuta(richiesta);
    if (!copia)
      throw errore;
    return copia;
  }
}

self.addEventListener('fetch', (evento) => {
  const richiesta = evento.request;
  if (richiesta.method !== 'GET' || new URL(richiesta.url).origin !== self.location.origin)
    return;
  evento.respondWith(risposta(richiesta));
});
