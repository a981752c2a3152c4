// The service worker's cache of the site, for a site installed to work
// offline: one cache for each version of the site, filled whole when the
// version is installed; the older ones go when it takes over. The files a
// teacher edits in the published site (fresh: the settings file) come from
// the network first, each answer kept, and from the cache only offline.
const Prefix = "numeri-";

export function createOfflineCache({ caches, fetch, version, files, fresh = [] }) {
  const name = Prefix + version;
  const isFresh = (request) => {
    const path = (typeof request === "string" ? request : request.url).replace(/[?#].*$/, "");
    return fresh.some((file) => path === file || path.endsWith("/" + file));
  };
  // A fresh file the site does not have (a teacher may remove it) is no
  // reason to refuse the version.
  const keepFresh = (cache) => Promise.all(fresh.map((file) => cache.add(file).catch(() => {})));
  // Asked of the server each time, not of the browser's own cache, which
  // may take an old copy for fresh.
  const fromNetwork = (cache, request) => fetch(request, { cache: "no-cache" }).then((answer) => {
    if (answer.ok) cache.put(request, answer.clone());
    return answer;
  }, (offline) => cache.match(request, { ignoreSearch: true })
    .then((cached) => cached || Promise.reject(offline)));
  return {
    install: () => caches.open(name).then((cache) => cache.addAll(files).then(() => keepFresh(cache))),
    activate: () => caches.keys().then((names) => Promise.all(
      names.filter((other) => other.startsWith(Prefix) && other !== name)
        .map((other) => caches.delete(other)))),
    // The site's files from the cache, anything else from the network.
    respond: (request) => caches.open(name).then((cache) => isFresh(request)
      ? fromNetwork(cache, request)
      : cache.match(request, { ignoreSearch: true }).then((cached) => cached || fetch(request))),
  };
}
