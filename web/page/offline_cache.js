// The service worker's cache of the site, for a site installed to work
// offline: one cache for each version of the site, filled whole when the
// version is installed; the older ones go when it takes over.
const Prefix = "numeri-";

export function createOfflineCache({ caches, fetch, version, files }) {
  const name = Prefix + version;
  return {
    install: () => caches.open(name).then((cache) => cache.addAll(files)),
    activate: () => caches.keys().then((names) => Promise.all(
      names.filter((other) => other.startsWith(Prefix) && other !== name)
        .map((other) => caches.delete(other)))),
    // The site's files from the cache, anything else from the network.
    respond: (request) => caches.open(name)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((cached) => cached || fetch(request)),
  };
}
