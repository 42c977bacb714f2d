// The site kept for a visit with no network, as a classroom's Wi-Fi may drop after the first
// load. This is the end of the site's service worker: web/servizio.mjs puts before it
// CUSTODIA, the cache's name, which the site's bytes give, and FILE, every file of the site.
// The worker keeps the whole site under that name as it is installed, and once it runs drops
// any cache of another release. A request goes to the network first, so that a page online
// is always the site as served; with no network it gets the file as kept. What the network
// gives is not kept: the cache holds one release whole, never a mix of two.

self.addEventListener('install', (evento) => {
  evento.waitUntil(caches.open(CUSTODIA).then((custodia) => custodia.addAll(FILE)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (evento) => {
  evento.waitUntil(caches.keys()
    .then((nomi) => Promise.all(nomi.filter((n) => n.startsWith('funzioni-') && n !== CUSTODIA).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page, whatever its address asks (?programma=, ?ingresso=), is the site's index.html.
self.addEventListener('fetch', (evento) => {
  const richiesta = evento.request;
  if (richiesta.method !== 'GET' || new URL(richiesta.url).origin !== self.location.origin)
    return;
  evento.respondWith(fetch(richiesta).catch(async (errore) => {
    const custodia = await caches.open(CUSTODIA);
    const tenuta = richiesta.mode === 'navigate' ? await custodia.match('./', { ignoreSearch: true })
      : await custodia.match(richiesta);
    if (!tenuta)
      throw errore;
    return tenuta;
  }));
});
