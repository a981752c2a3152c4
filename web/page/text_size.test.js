import assert from "node:assert/strict";
import { test } from "node:test";

import { FakeElement } from "./fake_document.js";
import { addSizeControls, SizeSteps } from "./text_size.js";

function setUp(kept = null) {
  const buttons = new Map();
  const said = [];
  const bar = {
    addButton(spec) {
      const button = new FakeElement("button");
      button.addEventListener("click", spec.use);
      buttons.set(spec.id, button);
      return button;
    },
    say: (text) => said.push(text),
  };
  const store = new Map(kept === null ? [] : [["numeri.grandezza", kept]]);
  const storage = { get: (n) => (store.has(n) ? store.get(n) : null), set: (n, v) => store.set(n, v) };
  const applied = [];
  addSizeControls({ bar, storage, apply: (scale) => applied.push(scale) });
  return { buttons, said, store, applied };
}

test("A+ and A− step the size within its bounds, say it, and keep it", () => {
  const { buttons, said, store, applied } = setUp();
  assert.equal(buttons.get("piu-grande").getAttribute("aria-label"), "A+, caratteri più grandi");
  assert.equal(buttons.get("piu-piccolo").getAttribute("aria-label"), "A−, caratteri più piccoli");
  buttons.get("piu-grande").click();
  buttons.get("piu-piccolo").click();
  buttons.get("piu-piccolo").click();
  buttons.get("piu-piccolo").click();
  assert.deepEqual(applied, [1, 1.25, 1, 0.75, 0.75]);
  assert.deepEqual(said.slice(0, 2), ["Grandezza 125%.", "Grandezza 100%."]);
  assert.equal(store.get("numeri.grandezza"), "0.75");
  for (let i = 0; i < SizeSteps.length + 2; i++) buttons.get("piu-grande").click();
  assert.equal(applied.at(-1), SizeSteps.at(-1));
});

test("a kept size comes back; one that is no step is the fitted size", () => {
  assert.deepEqual(setUp("2").applied, [2]);
  assert.deepEqual(setUp("7").applied, [1]);
  assert.deepEqual(setUp("abc").applied, [1]);
});
