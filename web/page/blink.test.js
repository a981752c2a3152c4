import assert from "node:assert/strict";
import { test } from "node:test";

import { addBlinkControl, BlinkMilliseconds, CursorRestMilliseconds } from "./blink.js";
import { createEvents, PageEvents } from "./events.js";
import { FakeElement } from "./fake_document.js";

// A blink on stand-ins: a clock the test moves, a bar that keeps its buttons.
function setUp({ kept = null, reducedMotion = false } = {}) {
  const screen = new FakeElement("div");
  const events = createEvents();
  const buttons = [];
  const said = [];
  const bar = {
    addButton(spec) {
      const button = new FakeElement("button");
      button.addEventListener("click", spec.use);
      buttons.push(button);
      return button;
    },
    say: (text) => said.push(text),
  };
  const store = new Map(kept === null ? [] : [["numeri.lampeggio", kept]]);
  const storage = {
    get: (name) => (store.has(name) ? store.get(name) : null),
    set: (name, value) => store.set(name, value),
  };
  let clock = 0;
  let tick = null;
  const timers = { setInterval: (f) => (tick = f) };
  addBlinkControl({ screen, bar, events, storage, reducedMotion, timers, now: () => clock });
  // The states of the screen over so many ticks.
  const watch = (ticks) => {
    const seen = [];
    for (let i = 0; i < ticks; i++) {
      clock += BlinkMilliseconds;
      tick();
      seen.push(["spento", "cursore-spento", "fermo"].filter((name) => screen.classList.has(name)).join(" "));
    }
    return seen;
  };
  return { screen, events, button: buttons[0], said, store, watch, type: () => events.emit(PageEvents.typed, { key: "1" }) };
}

test("cells and cursor blink together until the cursor rests, shown, with no key for a while", () => {
  const { watch, type } = setUp();
  assert.deepEqual(watch(2), ["spento cursore-spento", ""]);
  const rested = watch(Math.ceil(CursorRestMilliseconds / BlinkMilliseconds)).slice(-2);
  assert.deepEqual(rested.sort(), ["", "spento"]);
  type();
  assert.deepEqual(watch(2).sort(), ["", "spento cursore-spento"]);
});

test("the control stops every blink and starts it again, says so, and keeps the choice", () => {
  const { button, watch, said, store } = setUp();
  assert.equal(button.getAttribute("aria-pressed"), "false");
  button.click();
  assert.equal(button.getAttribute("aria-pressed"), "true");
  assert.deepEqual(watch(3), ["fermo", "fermo", "fermo"]);
  assert.equal(store.get("numeri.lampeggio"), "fermo");
  button.click();
  assert.ok(watch(2).includes("spento cursore-spento"));
  assert.deepEqual(said, ["Il lampeggio è fermo.", "Il lampeggio riprende."]);
});

test("less motion asked for starts stopped, and a kept choice wins over it", () => {
  for (const [options, stopped] of [
    [{ reducedMotion: true }, true],
    [{ reducedMotion: true, kept: "acceso" }, false],
    [{ kept: "fermo" }, true],
  ]) {
    const { watch, button } = setUp(options);
    assert.equal(watch(2).every((state) => state === "fermo"), stopped, JSON.stringify(options));
    assert.equal(button.getAttribute("aria-pressed"), String(stopped));
  }
});
