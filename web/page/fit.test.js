import assert from "node:assert/strict";
import { test } from "node:test";

import { rowHeightFor, scaledRowHeight } from "./fit.js";

test("rows are whole screen pixels high, as large as both window sides allow, and never below 7", () => {
  const cases = [
    // [width, height, row height, what limits it, pixel ratio]
    [1008, 703, 24, "the width: 24.5, the height would give 28.1"],
    [1904, 1000, 40, "the height: exactly 40, the width would give 46.3"],
    [374, 700, 9, "the width of a phone"],
    [200, 100, 7, "the smallest row"],
    [320, 600, 7, "320 CSS pixels: the 80 columns fit in them"],
    [320, 600, 7.75, "320 CSS pixels at 400% zoom", 4],
    [2000, 250, 10, "a short window"],
    [390, 700, 9.25, "a phone's width, in quarters of a CSS pixel", 4],
    [390, 700, 9 + 1 / 3, "a phone's width, in thirds of a CSS pixel", 3],
  ];
  for (const [width, height, expected, what, pixelRatio = 1] of cases) {
    assert.equal(rowHeightFor(width, height, pixelRatio), expected, `${width}×${height}: ${what}`);
  }
});

test("the size control scales the fitted rows, in whole pixels of the screen, never below 7", () => {
  const cases = [
    // [fitted row height, scale, pixel ratio, row height]
    [24, 1, 1, 24],
    [24, 1.25, 1, 30],
    [21, 1.5, 2, 31.5],
    [9, 0.75, 1, 7],
  ];
  for (const [fitted, scale, ratio, expected] of cases) {
    assert.equal(scaledRowHeight(fitted, scale, ratio), expected, `${fitted} × ${scale} at ${ratio}`);
  }
});
