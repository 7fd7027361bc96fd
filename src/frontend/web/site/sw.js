// The service worker: serves the whole game from a cache named after the build, so the
// game plays with the network off after one visit, and a new build replaces the last.
//
// A page runs the files of one build only. A new build's cache is filled from the
// server itself, past the browser's HTTP cache (which may still hold the last build's
// files under the same names and dates). It then waits while a page of the last build is
// open, so that no open page is served a file of another build; a page that starts while
// it waits and is the only page of the game asks it to take over, and starts again.
"use strict";
const CACHE = "mathquiz-@BUILD@";
const FILES = @FILES@;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("mathquiz-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// "take over" from a starting page: taken when no other page of the game is open. The
// answer says whether it was.
self.addEventListener("message", (event) => {
  if (event.data !== "mathquiz-take-over" || !event.ports[0]) {
    return;
  }
  event.waitUntil(self.clients.matchAll({ type: "window", includeUncontrolled: true }).then((pages) => {
    const alone = pages.length <= 1;
    event.ports[0].postMessage(alone);
    return alone ? self.skipWaiting() : undefined;
  }));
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
