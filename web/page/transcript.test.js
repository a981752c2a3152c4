import assert from "node:assert/strict";
import { test } from "node:test";

import { createTranscript, leftOutLine } from "./transcript.js";

// A screen whose rows hold the texts given, the rest blank.
function screenOf(...texts) {
  return { rowText: (row) => texts[row - 1] ?? "" };
}

function rows(first, last) {
  let lines = "";
  for (let row = first; row <= last; row++) lines += `riga ${row}\n`;
  return lines;
}

test("a short session is kept whole: the rows gone by, then the screen", () => {
  const transcript = createTranscript(screenOf("Ancora? (s/n)", "", "x"), 1000);
  transcript.add(rows(1, 3));
  transcript.add(rows(4, 4));
  assert.equal(transcript.text(), rows(1, 4) + "Ancora? (s/n)\n\nx\n");
});

test("a long session keeps its beginning and its end in whole rows, and says what is missing", () => {
  // "riga N\n" is 7 or 8 characters: 40 keep 5 rows at each end.
  const cases = [
    { label: "a row at a time", chunks: Array.from({ length: 100 }, (_, i) => rows(i + 1, i + 1)) },
    { label: "in large pieces", chunks: [rows(1, 30), rows(31, 77), rows(78, 100)] },
    { label: "all at once", chunks: [rows(1, 100)] },
  ];
  for (const { label, chunks } of cases) {
    const transcript = createTranscript(screenOf("fine"), 40);
    for (const chunk of chunks) transcript.add(chunk);
    const text = transcript.text();
    const lines = text.split("\n");
    assert.deepEqual(lines.slice(0, 5), ["riga 1", "riga 2", "riga 3", "riga 4", "riga 5"], label);
    const missing = Number(/mancano (\d+) righe/.exec(lines[5])[1]);
    const kept = lines.slice(6, -2);
    assert.equal(kept.at(-1), "riga 100", label);
    assert.ok(kept.join("\n").length + 1 <= 40, label);
    // Every row is either kept or counted, none cut.
    assert.equal(5 + missing + kept.length, 100, label);
    assert.deepEqual(kept, kept.map((_, i) => `riga ${100 - kept.length + 1 + i}`), label);
    assert.deepEqual(lines.slice(-2), ["fine", ""], label);
    assert.equal(transcript.parts().join(""), text, label);
  }
});

test("the line between says one row or many", () => {
  assert.match(leftOutLine(1), /manca 1 riga:/);
  assert.match(leftOutLine(12345), /mancano 12345 righe:/);
});

test("the kept text stays bounded however long the session", () => {
  const transcript = createTranscript(screenOf(), 1000);
  const block = rows(1, 50);
  for (let i = 0; i < 20000; i++) transcript.add(block);
  const text = transcript.text();
  assert.ok(text.length < 2 * 1000 + 200);
  const missing = Number(/mancano (\d+) righe/.exec(text)[1]);
  const lines = text.split("\n").slice(0, -1);
  assert.equal(lines.length - 1 + missing, 20000 * 50);
});

test("rows of characters beyond ASCII are kept or left out whole", () => {
  const transcript = createTranscript(screenOf(), 24);
  for (let row = 1; row <= 30; row++) transcript.add(`è ${row} ═\n`);
  const lines = transcript.text().split("\n");
  const missing = Number(/mancano (\d+) righe/.exec(lines.find((line) => line.startsWith("[")))[1]);
  const rowsKept = lines.filter((line) => line.startsWith("è "));
  assert.equal(rowsKept.length + missing, 30);
  assert.equal(rowsKept.at(-1), "è 30 ═");
  assert.ok(rowsKept.every((line) => /^è \d+ ═$/.test(line)));
});
