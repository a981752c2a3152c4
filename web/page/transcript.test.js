import assert from "node:assert/strict";
import { test } from "node:test";

import { createTranscript, leftOutLine } from "./transcript.js";

// A screen whose rows hold the texts given, the rest blank.
function screenOf(...texts) {
  return { rowText: (row) => texts[row - 1] ?? "" };
}

// The rows a device keeps.
function keptOf(beginning, end = [], leftOut = 0) {
  return { keptRows: () => ({ beginning, end }), rowsLeftOut: () => leftOut };
}

test("a short session is the rows gone by, then the screen down to its last row with text", () => {
  const transcript = createTranscript(screenOf("Ancora? (s/n)", "", "x"), keptOf("riga 1\nriga 2\n"));
  assert.equal(transcript.text(), "riga 1\nriga 2\nAncora? (s/n)\n\nx\n");
  assert.equal(createTranscript(screenOf(), keptOf("")).text(), "");
});

test("a long session says what is missing between its beginning and its end", () => {
  const transcript = createTranscript(screenOf("fine"), keptOf("riga 1\n", ["riga 8\n", "riga 9\n"], 6));
  assert.equal(transcript.text(), "riga 1\n" + leftOutLine(6) + "riga 8\nriga 9\nfine\n");
  assert.equal(transcript.parts().join(""), transcript.text());
  assert.equal(transcript.leftOut(), 6);
});

test("the line between says one row or many", () => {
  assert.match(leftOutLine(1), /manca 1 riga:/);
  assert.match(leftOutLine(12345), /mancano 12345 righe:/);
});
