import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";

import { createKeyOwners, modifiersIndex, Owner } from "./key_owners.js";

const Shift = 1, Ctrl = 2, Alt = 4, Meta = 8;

function keyEvent(key, mods = 0, fields = {}) {
  return { key, shiftKey: (mods & Shift) !== 0, ctrlKey: (mods & Ctrl) !== 0, altKey: (mods & Alt) !== 0,
           metaKey: (mods & Meta) !== 0, isComposing: false, keyCode: 0, ...fields };
}

// A table as the build writes it, cut down to a few keys.
function fixtureTable() {
  const table = Array.from({ length: 16 }, () => ({}));
  table[0] = { a: 97, Enter: 13, F1: -59 };
  table[Shift] = { A: 65 };
  table[Ctrl] = { c: 3 };
  return table;
}

test("the modifiers' index follows the table's order", () => {
  assert.equal(modifiersIndex(keyEvent("x")), 0);
  assert.equal(modifiersIndex(keyEvent("x", Shift | Alt)), 5);
  assert.equal(modifiersIndex(keyEvent("x", Ctrl | Meta)), 10);
});

test("a key is the program's with the modifiers the table lists it under, else the browser's", () => {
  const owners = createKeyOwners(fixtureTable());
  const cases = [
    [keyEvent("a"), { owner: Owner.program, code: 97 }],
    [keyEvent("F1"), { owner: Owner.program, code: -59 }],
    [keyEvent("A", Shift), { owner: Owner.program, code: 65 }],
    [keyEvent("c", Ctrl), { owner: Owner.program, code: 3 }],
    [keyEvent("a", Ctrl), { owner: Owner.browser }],
    [keyEvent("Control", Ctrl), { owner: Owner.browser }],
    [keyEvent("constructor"), { owner: Owner.browser }],
    [keyEvent("a", 0, { isComposing: true }), { owner: Owner.browser }],
    [keyEvent("a", 0, { keyCode: 229 }), { owner: Owner.browser }],
  ];
  for (const [event, expected] of cases) assert.deepEqual(owners.ownerOf(event), expected, JSON.stringify(event));
  assert.equal(owners.codeOf("Enter"), 13);
  assert.equal(owners.codeOf("Dead"), undefined);
});

test("the page's own keys go before the program's, on their exact modifiers", () => {
  const owners = createKeyOwners(fixtureTable());
  const use = () => {};
  owners.addPageKey({ key: "F1", altKey: false, use });
  owners.addPageKey({ key: "a", ctrlKey: true, shiftKey: true, use });
  assert.deepEqual(owners.ownerOf(keyEvent("F1")), { owner: Owner.page, use });
  assert.deepEqual(owners.ownerOf(keyEvent("F1", Shift)), { owner: Owner.browser });
  assert.deepEqual(owners.ownerOf(keyEvent("a", Ctrl | Shift)), { owner: Owner.page, use });
  assert.deepEqual(owners.ownerOf(keyEvent("a")), { owner: Owner.program, code: 97 });
});

// The table the build wrote from the key map, where the web build's tests run.
const builtTable = process.env.NUMERI_PROGRAM_KEYS;

test("with the built table the browser keeps its own keys, and the program has its keys",
     { skip: builtTable ? false : "NUMERI_PROGRAM_KEYS names no built table" }, async () => {
  const source = readFileSync(builtTable, "utf8");
  const { ProgramKeys } = await import("data:text/javascript," + encodeURIComponent(source));
  const owners = createKeyOwners(ProgramKeys);
  const browsers = [
    ["F5"], ["r", Ctrl], ["F11"], ["F12"], ["+", Ctrl], ["-", Ctrl], ["0", Ctrl], ["=", Ctrl],
    ["l", Ctrl], ["f", Ctrl], ["p", Ctrl], ["t", Ctrl], ["w", Ctrl], ["n", Ctrl], ["T", Ctrl | Shift],
    ["Tab", Ctrl], ["Tab", Ctrl | Shift], ["ArrowLeft", Alt], ["ArrowRight", Alt],
    ["r", Meta], ["+", Meta], ["l", Meta], ["c", Meta], ["v", Ctrl], ["C", Ctrl | Shift],
    ["I", Ctrl | Shift], ["PageDown", Ctrl], ["F4", Alt], ["Control", Ctrl], ["Shift", Shift],
    ["Alt", Alt], ["Meta", Meta], ["AltGraph", Ctrl | Alt], ["Dead"], ["Unidentified"], ["€"],
  ];
  for (const [key, mods = 0] of browsers) {
    assert.equal(owners.ownerOf(keyEvent(key, mods)).owner, Owner.browser, `${key} with ${mods}`);
  }
  const programs = [
    ["a", 0, 97], ["Z", Shift, 90], ["7", 0, 55], ["è", 0, 0x8a], ["°", Shift, 0xf8], ["@", Ctrl | Alt, 64],
    ["Enter", 0, 13], ["Backspace", 0, 8], ["Escape", 0, 27], ["Tab", 0, 9], ["Tab", Shift, -15],
    ["F1", 0, -59], ["F3", 0, -61], ["F10", 0, -68], ["ArrowUp", 0, -72], ["ArrowRight", Ctrl, -116],
    ["Home", 0, -71], ["Delete", 0, -83], ["c", Ctrl, 3], ["C", Ctrl, 3], [" ", 0, 32], ["$", Shift, 36],
  ];
  for (const [key, mods, code] of programs) {
    assert.deepEqual(owners.ownerOf(keyEvent(key, mods)), { owner: Owner.program, code }, `${key} with ${mods}`);
  }
});
