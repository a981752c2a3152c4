// The site's service worker (sw.js): it keeps the site's files for offline
// use and updates them when a new version is published, since its own text
// (the version in it) changes then.
import { SiteFiles, Version } from "numeri-site-files";

import { createOfflineCache } from "./offline_cache.js";

// The settings file, which a teacher edits in the published site.
const offline = createOfflineCache({ caches, fetch: (request, init) => fetch(request, init), version: Version,
                                     files: SiteFiles, fresh: ["impostazioni.js"] });

self.addEventListener("install", (event) => {
  event.waitUntil(offline.install().then(() => self.skipWaiting()));
});
self.addEventListener("activate", (event) => {
  event.waitUntil(offline.activate().then(() => self.clients.claim()));
});
self.addEventListener("fetch", (event) => {
  const { request } = event;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(offline.respond(request));
});
