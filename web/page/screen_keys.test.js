import assert from "node:assert/strict";
import { test } from "node:test";

import { FakeElement } from "./fake_document.js";
import { addScreenKeys, LeaveKey, WhereKey, whereText } from "./screen_keys.js";

test("where the cursor is, and what its row reads", () => {
  const cases = [
    [{ column: 39, row: 4, visible: true }, "Da che numero iniziamo? (max 7 cifre)",
     "Riga 4, colonna 39: Da che numero iniziamo? (max 7 cifre)"],
    [{ column: 1, row: 13, visible: true }, "", "Riga 13, colonna 1, riga vuota."],
    [{ column: 1, row: 25, visible: false }, "", "Riga 25, colonna 1 (il cursore è nascosto), riga vuota."],
  ];
  for (const [at, row, said] of cases) assert.equal(whereText(at, row), said);
});

function setUp() {
  const pageKeys = [];
  const owners = { addPageKey: (key) => pageKeys.push(key) };
  const notices = [];
  const buttons = [];
  const bar = { say: (text) => notices.push(text), addButton: (spec) => buttons.push(spec) };
  const barBox = new FakeElement("nav");
  const first = new FakeElement("button");
  const focus = { screen: 0, toScreen() { this.screen++; } };
  const said = [];
  const screen = { cursorAt: () => ({ column: 30, row: 1, visible: true }), rowText: () => "Che numero?" };
  addScreenKeys({ owners, bar, barBox, firstControl: () => first, focus, screen, voice: { say: (t) => said.push(t) } });
  const pageKey = (key) => pageKeys.find((k) => k.key === key.key && k.ctrlKey === key.ctrlKey);
  return { pageKey, notices, buttons, barBox, first, focus, said };
}

test("Ctrl-F6 takes the keyboard to the bar and says so; Esc or Ctrl-F6 there brings it back", () => {
  const { pageKey, notices, barBox, first, focus } = setUp();
  pageKey(LeaveKey).use();
  assert.equal(first.focused, 1);
  assert.match(notices.at(-1), /^Sei nella barra/);
  for (const key of [{ key: "Escape" }, { key: "F6", ctrlKey: true }]) {
    const event = barBox.dispatch("keydown", key);
    assert.equal(event.defaultPrevented, true);
  }
  assert.equal(barBox.dispatch("keydown", { key: "Tab" }).defaultPrevented, false);
  assert.equal(focus.screen, 2);
  assert.equal(notices.at(-1), "Sei sullo schermo.");
});

test("Ctrl-F7 and the bar's button say where the cursor is", () => {
  const { pageKey, buttons, said } = setUp();
  pageKey(WhereKey).use();
  buttons.find((b) => b.id === "dove").use();
  assert.deepEqual(said, ["Riga 1, colonna 30: Che numero?", "Riga 1, colonna 30: Che numero?"]);
});
