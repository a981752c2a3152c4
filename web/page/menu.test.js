import assert from "node:assert/strict";
import { test } from "node:test";

import { menuEntries, menuKeyAt, menuKeyOf } from "./menu.js";

// The menu's rows as the screen shows them, and a two-column variant.
const rows = [
  "╔══════╗",
  "║                                 N U M E R I                                  ║",
  "║       1   fattori     La scomposizione di un numero in fattori primi         ║",
  "║       0   indovina    Il computer indovina il numero che hai pensato         ║",
  "║       E   Esci        Chiude numeri                                          ║",
  "║           Premi il tasto del programma che vuoi usare",
  "  1   fattori   Scomposizione      A   mcd       Massimo comune divisore",
];

test("the menu's entries are read from its rows, a key then a name", () => {
  assert.deepEqual(menuEntries(rows.slice(0, 6)), [
    { key: "1", name: "fattori", column: 9, row: 3 },
    { key: "0", name: "indovina", column: 9, row: 4 },
    { key: "E", name: "Esci", column: 9, row: 5 },
  ]);
  assert.equal(menuKeyOf(rows, "indovina"), "0");
  assert.equal(menuKeyOf(rows, "mcd"), "A");
  assert.equal(menuKeyOf(rows, "crivello"), undefined);
});

test("a tap presses the key of the entry at or before it on its row", () => {
  const cases = [
    [40, 3, "1"],
    [9, 4, "0"],
    [3, 4, undefined],
    [50, 2, undefined],
    [30, 7, "1"],
    [60, 7, "A"],
  ];
  for (const [column, row, expected] of cases) assert.equal(menuKeyAt(rows, column, row), expected, `${column},${row}`);
});
