import assert from "node:assert/strict";
import { test } from "node:test";

import { describeLengths } from "./lengths_text.js";

test("the lengths' text names the longest, how many end, and the denominator typed", () => {
  // The periods of 1/1 .. 1/7.
  const lengths = [0, 0, 1, 0, 0, 1, 6];
  assert.equal(describeLengths(lengths, 7),
               "La lunghezza del periodo di 1/d per ogni d da 1 a 7: la più lunga è 6, per d = 7; " +
               "per 4 valori di d lo sviluppo finisce (lunghezza 0). Per d = 7 il periodo è lungo 6.");
  assert.equal(describeLengths(lengths.slice(0, 4), 4),
               "La lunghezza del periodo di 1/d per ogni d da 1 a 4: la più lunga è 1, per d = 3; " +
               "per 3 valori di d lo sviluppo finisce (lunghezza 0). Per d = 4 lo sviluppo finisce.");
  assert.match(describeLengths([0], 1), /per 1 valore di d lo sviluppo finisce/);
});
