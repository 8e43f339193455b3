// Keeps the game's files so it starts and plays offline. The build writes its files' digest below, so a
// new build replaces the old cache as a whole.
const VERSION = '@BUILD_DIGEST@';
const CACHE = 'spellcrypt-' + VERSION;
const FILES = ['./', 'index.html', 'spellcrypt.js', 'spellcrypt.wasm', 'spellcrypt.data', 'manifest.webmanifest',
  'icon.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('spellcrypt-') && name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// Cache first: the files of one build never change.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(event.request, { ignoreSearch: true })
    .then((hit) => hit || fetch(event.request))));
});
