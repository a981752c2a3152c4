import assert from "node:assert/strict";
import { test } from "node:test";

import { abortNotice, runsTheModule } from "./wasm_support.js";

test("the probe is a valid module where SIMD is there, and its lack is named", () => {
  // node has WebAssembly SIMD: a wrong byte in the probe would send every
  // browser away as too old.
  assert.equal(runsTheModule(), true);
  assert.match(abortNotice(), /ricarica la pagina/);
  const old = { validate: () => false };
  assert.equal(runsTheModule(old), false);
  assert.match(abortNotice(old), /troppo vecchio/);
});
