import assert from "node:assert/strict";
import { test } from "node:test";

import { programInHash } from "./address.js";

test("the program after the # is decoded, and a broken escape names none", () => {
  const cases = [
    ["", ""],
    ["#", ""],
    ["#fattori", "fattori"],
    ["#%3Cnessuno%3E", "<nessuno>"],
    ["#%E0%A4", ""],
    ["#100%", ""],
  ];
  for (const [hash, expected] of cases) assert.equal(programInHash(hash), expected, hash);
});
