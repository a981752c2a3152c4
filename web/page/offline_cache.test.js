import assert from "node:assert/strict";
import { test } from "node:test";

import { createOfflineCache } from "./offline_cache.js";

// The browser's caches by hand: a cache is a Map from a URL to its answer.
function fakeCaches() {
  const stores = new Map();
  return {
    stores,
    async open(name) {
      if (!stores.has(name)) stores.set(name, new Map());
      const store = stores.get(name);
      return {
        addAll: async (files) => files.forEach((file) => store.set(file, "answer " + file)),
        add: async (file) => {
          if (file === "mancante.js") throw new Error("404");
          store.set(file, "answer " + file);
        },
        put: async (request, answer) => store.set(request.replace(/\?.*$/, ""), answer),
        match: async (request) => store.get(request.replace(/\?.*$/, "")),
      };
    },
    keys: async () => [...stores.keys()],
    delete: async (name) => stores.delete(name),
  };
}

function setUp(caches, version) {
  const fetched = [];
  const offline = createOfflineCache({ caches, version, files: ["./", "index.html", "numeri.js"],
                                       fetch: async (request) => (fetched.push(request), "network " + request) });
  return { offline, fetched };
}

test("an installed version answers the site's files from its cache, and the rest from the network", async () => {
  const caches = fakeCaches();
  const { offline, fetched } = setUp(caches, "v1");
  await offline.install();
  assert.equal(await offline.respond("index.html"), "answer index.html");
  assert.equal(await offline.respond("numeri.js?x=1"), "answer numeri.js");
  assert.equal(await offline.respond("altro.txt"), "network altro.txt");
  assert.deepEqual(fetched, ["altro.txt"]);
});

test("a new version takes over with a cache of its own and the older ones go", async () => {
  const caches = fakeCaches();
  await setUp(caches, "v1").offline.install();
  caches.stores.set("altro-sito", new Map());
  const { offline } = setUp(caches, "v2");
  await offline.install();
  await offline.activate();
  assert.deepEqual([...caches.stores.keys()], ["altro-sito", "numeri-v2"]);
  assert.equal(await offline.respond("./"), "answer ./");
});

// The network by hand: what it answers now, or null when the site cannot be reached.
function fakeNetwork() {
  const network = { body: null, fetched: [] };
  network.fetch = async (request, init = {}) => {
    network.fetched.push(request);
    network.asked = init.cache;
    if (network.body === null) throw new TypeError("Failed to fetch");
    const answer = { ok: true, body: network.body };
    return { ...answer, clone: () => answer };
  };
  return network;
}

test("the settings file comes from the network first, and offline from the last answer kept", async () => {
  const network = fakeNetwork();
  const offline = createOfflineCache({ caches: fakeCaches(), fetch: network.fetch, version: "v1",
                                       files: ["index.html"], fresh: ["impostazioni.js"] });
  await offline.install();
  // Offline before any visit: the copy the version was installed with.
  await assert.rejects(offline.respond("altro.js"));
  assert.equal(await offline.respond("impostazioni.js"), "answer impostazioni.js");
  network.body = "firma: Prof. Rossi";
  assert.equal((await offline.respond("http://scuola.example/numeri/impostazioni.js?v=2")).body,
               "firma: Prof. Rossi");
  network.body = "firma: Prof. Bianchi";
  assert.equal((await offline.respond("impostazioni.js")).body, "firma: Prof. Bianchi");
  assert.equal(network.asked, "no-cache", "asked of the server, not of the browser's cache");
  network.body = null;
  assert.deepEqual(await offline.respond("impostazioni.js"), { ok: true, body: "firma: Prof. Bianchi" });
  // The site's own files stay the cache's.
  assert.equal(await offline.respond("index.html"), "answer index.html");
  assert.deepEqual(network.fetched.filter((request) => request.includes("index")), []);
});

test("a site without the settings file still installs, and offline it has none", async () => {
  const network = fakeNetwork();
  const offline = createOfflineCache({ caches: fakeCaches(), fetch: network.fetch, version: "v1",
                                       files: ["index.html"], fresh: ["mancante.js"] });
  await offline.install();
  assert.equal(await offline.respond("index.html"), "answer index.html");
  await assert.rejects(offline.respond("mancante.js"), TypeError);
});
