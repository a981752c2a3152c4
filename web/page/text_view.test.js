import assert from "node:assert/strict";
import { test } from "node:test";

import { createEvents, PageEvents } from "./events.js";
import { FakeElement } from "./fake_document.js";
import { addTextView } from "./text_view.js";

function setUp({ kept = null, narrow = false } = {}) {
  const page = new FakeElement("main");
  // Lines 10 pixels high, two of them in sight.
  const view = new FakeElement("section");
  Object.defineProperty(view, "scrollHeight", { get: () => 10 * view.textContent.split("\n").length });
  Object.assign(view, { scrollTop: 0, clientHeight: 20 });
  const events = createEvents();
  let text = "Che numero? (max=2147483647)\n";
  const transcript = { text: () => text };
  const store = new Map(kept === null ? [] : [["numeri.testo", kept]]);
  const storage = { get: (n) => (store.has(n) ? store.get(n) : null), set: (n, v) => store.set(n, v) };
  const media = new FakeElement("media");
  media.matches = narrow;
  const buttons = [];
  const bar = { addButton: (spec) => { const b = new FakeElement("button"); b.addEventListener("click", spec.use); buttons.push(b); return b; }, say() {} };
  const focus = { addSelectable() {}, hasSelection: () => false, toScreen() {} };
  const waiting = [];
  const timers = { setTimeout: (f) => waiting.push(f) };
  const toggled = [];
  const textView = addTextView({ page, view, bar, events, transcript, storage, narrow: media, focus, timers,
                                 onToggle: () => toggled.push(!view.hidden) });
  const runTimers = () => waiting.splice(0).forEach((f) => f());
  return { page, view, events, store, media, textView, toggled, button: buttons[0], runTimers,
           setText: (t) => { text = t; } };
}

test("the view shows the session's text, follows it at a bounded pace, and is left at its end", () => {
  const { view, events, button, runTimers, setText, page } = setUp();
  assert.equal(view.hidden, true);
  button.click();
  assert.equal(view.hidden, false);
  assert.ok(page.classList.has("con-testo"));
  assert.equal(view.textContent, "Che numero? (max=2147483647)\n");
  const lines = (count) => Array.from({ length: count }, (_, i) => `riga ${i + 1}\n`).join("");
  setText(lines(10));
  events.emit(PageEvents.rowsDrawn);
  events.emit(PageEvents.rowsDrawn);
  assert.equal(view.textContent, "Che numero? (max=2147483647)\n");
  runTimers();
  assert.equal(view.textContent, lines(10));
  assert.equal(view.scrollTop, 110);
  // Scrolled up to read: the text grows, the place stays.
  view.scrollTop = 0;
  setText(lines(20));
  events.emit(PageEvents.rowsDrawn);
  runTimers();
  assert.equal(view.textContent, lines(20));
  assert.equal(view.scrollTop, 0);
});

test("the choice is kept, and comes back at the next visit", () => {
  const { button, store, toggled } = setUp();
  button.click();
  assert.equal(store.get("numeri.testo"), "sì");
  button.click();
  assert.equal(store.get("numeri.testo"), "no");
  assert.deepEqual(toggled, [true, false]);
  assert.equal(setUp({ kept: "sì" }).view.hidden, false);
  assert.equal(setUp({ kept: "no", narrow: true }).view.hidden, true);
});

test("beside the screen the view takes its width, in its place on a narrow window none", () => {
  const wide = setUp({ kept: "sì" });
  wide.view.offsetWidth = 300;
  assert.equal(wide.textView.besideWidth(), 312);
  const narrow = setUp({ narrow: true, kept: "sì" });
  narrow.view.offsetWidth = 320;
  assert.equal(narrow.textView.besideWidth(), 0);
  assert.equal(setUp().textView.besideWidth(), 0);
});
