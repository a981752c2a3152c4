import assert from "node:assert/strict";
import { test } from "node:test";

import { createBar } from "./bar.js";
import { createEvents, PageEvents } from "./events.js";
import { createFakeDocument, FakeElement } from "./fake_document.js";

function setUp() {
  const events = createEvents();
  const parts = { label: new FakeElement("span"), controls: new FakeElement("span"), notice: new FakeElement("span") };
  const focus = { back: 0 };
  const bar = createBar({ document: createFakeDocument(), events, ...parts, afterUse: () => focus.back++ });
  return { bar, events, focus, ...parts };
}

test("added buttons come in order, with their access keys, do what they were given, and give the keyboard back", () => {
  const { bar, controls, focus } = setUp();
  const used = [];
  bar.addButton({ id: "copia", text: "Copia il testo", accessKey: "c", use: () => used.push("copia") });
  bar.addButton({ id: "altro", text: "Altro", use: () => used.push("altro") });
  assert.deepEqual(controls.children.map((b) => [b.id, b.type, b.textContent, b.accessKey]),
                   [["copia", "button", "Copia il testo", "c"], ["altro", "button", "Altro", undefined]]);
  controls.children[1].click();
  controls.children[0].click();
  assert.deepEqual(used, ["altro", "copia"]);
  assert.equal(focus.back, 2);
});

test("the bar names the running program and clears its notice when one starts or ends", () => {
  const { bar, events, label, notice } = setUp();
  events.emit(PageEvents.program, "fattori");
  assert.equal(label.textContent, "fattori");
  bar.say("Testo copiato.");
  events.emit(PageEvents.program, "");
  assert.equal(label.textContent, "numeri");
  assert.equal(notice.textContent, "");
  events.emit(PageEvents.closed);
  assert.match(notice.textContent, /^numeri è chiuso/);
});
