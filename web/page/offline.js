// A site served over http(s) can be installed and works offline: its
// manifest and its service worker. From file:// neither can work, and the
// page stays as it is.
export function offerOffline({ window, document, navigator, bar }) {
  if (!/^https?:$/.test(window.location.protocol) || !navigator.serviceWorker) return;
  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "manifest.webmanifest";
  document.head.appendChild(manifest);

  // A new version took over from an older one: this page still runs the old.
  const hadWorker = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (hadWorker) bar.say("C'è una nuova versione di numeri: ricarica la pagina per usarla.");
  });
  navigator.serviceWorker.register("sw.js").catch(() => {});
}
