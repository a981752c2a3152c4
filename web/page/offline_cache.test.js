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
