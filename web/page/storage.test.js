import assert from "node:assert/strict";
import { test } from "node:test";

import { createStorage } from "./storage.js";

test("choices are kept where the browser keeps them, and last the visit where it refuses", () => {
  const items = new Map();
  const kept = createStorage({ localStorage: { getItem: (n) => items.get(n) ?? null, setItem: (n, v) => items.set(n, v) } });
  kept.set("numeri.lampeggio", "fermo");
  assert.equal(kept.get("numeri.lampeggio"), "fermo");
  assert.equal(kept.get("altro"), null);

  const refusing = { getItem() { throw new Error("SecurityError"); }, setItem() { throw new Error("QuotaExceededError"); } };
  for (const window of [{}, { get localStorage() { throw new Error("SecurityError"); } }, { localStorage: refusing }]) {
    const storage = createStorage(window);
    assert.doesNotThrow(() => storage.set("numeri.lampeggio", "fermo"));
    assert.equal(storage.get("numeri.lampeggio"), null);
  }
});
