// The service worker: serves the whole game from a cache named after the build, so the
// game plays with the network off after one visit, and a new build replaces the last.
"use strict";
const CACHE = "mathquiz-@BUILD@";
const FILES = @FILES@;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("mathquiz-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") {
    return;
  }
  // The page itself with any query (a seed, a screen) is the same cached page.
  const url = new URL(event.request.url);
  const key = url.origin === location.origin && url.pathname.endsWith("/") ? "./" : event.request;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(key, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
