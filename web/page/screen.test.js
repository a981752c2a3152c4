import assert from "node:assert/strict";
import { test } from "node:test";

import { createEvents, PageEvents } from "./events.js";
import { createFakeDocument, FakeElement } from "./fake_document.js";
import { createScreen, Rows } from "./screen.js";
import { createTranscript } from "./transcript.js";

function setUp() {
  const document = createFakeDocument();
  const events = createEvents();
  const rowsBox = new FakeElement("div");
  const cursor = new FakeElement("div");
  const screen = createScreen({ document, events, rowsBox, cursor });
  return { events, screen, rowsBox, cursor };
}

test("rows are drawn by number from 1, and read without their trailing blanks", () => {
  const { screen, rowsBox } = setUp();
  assert.equal(rowsBox.children.length, Rows);
  screen.drawRow(1, '<span class="f7 b0">Che numero?   </span>');
  screen.drawRow(Rows, '<span class="f7 b0">a &lt;b&gt; &amp; c</span>');
  assert.equal(screen.rowText(1), "Che numero?");
  assert.equal(screen.rowText(Rows), "a <b> & c");
  assert.equal(screen.rowText(2), "");
});

test("a scroll moves the rows up and brings blank rows in at the foot", () => {
  const { screen, rowsBox } = setUp();
  for (let row = 1; row <= Rows; row++) screen.drawRow(row, "riga " + row);
  screen.scroll(2);
  assert.equal(rowsBox.children.length, Rows);
  assert.equal(screen.rowText(1), "riga 3");
  assert.equal(screen.rowText(Rows - 2), "riga 25");
  assert.equal(screen.rowText(Rows - 1), "");
  screen.drawRow(Rows, "nuova");
  assert.equal(rowsBox.children.at(-1).textContent, "nuova");
});

test("drawing and scrolling tell the page that rows were drawn", () => {
  const { events, screen } = setUp();
  let drawn = 0;
  events.on(PageEvents.rowsDrawn, () => drawn++);
  screen.drawRow(3, "x");
  screen.scroll(1);
  assert.equal(drawn, 2);
});

test("the cursor's cell and visibility go to the cursor's style", () => {
  const { screen, cursor } = setUp();
  screen.cursor(30, 12, true);
  assert.equal(cursor.style.properties.get("--colonna"), "29");
  assert.equal(cursor.style.properties.get("--riga-cursore"), "11");
  assert.equal(cursor.hidden, false);
  assert.deepEqual(screen.cursorAt(), { column: 30, row: 12, visible: true });
  screen.cursor(1, 1, false);
  assert.equal(cursor.hidden, true);
});

test("the transcript is the lines gone by, then the screen down to its last row with text", () => {
  const { screen } = setUp();
  const kept = { beginning: "", keptRows: () => ({ beginning: kept.beginning, end: [] }), rowsLeftOut: () => 0 };
  const transcript = createTranscript(screen, kept);
  assert.equal(transcript.text(), "");
  kept.beginning = "N U M E R I\n\nChe numero? 360\n";
  screen.drawRow(2, "360 = 2 *3 *5   ");
  screen.drawRow(4, "Ancora? (s/n) ");
  assert.equal(transcript.text(), "N U M E R I\n\nChe numero? 360\n\n360 = 2 *3 *5\n\nAncora? (s/n)\n");
});
