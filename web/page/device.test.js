import assert from "node:assert/strict";
import { test } from "node:test";

import { createDevice } from "./device.js";
import { createEvents, PageEvents } from "./events.js";

const BreakKeyCode = 3;

// The module's device with a queue of room keys: take(n) lets the program
// take n of them.
function fakeModule(room) {
  const module = { queue: [], room };
  module._numeri_press = (code, extended) => {
    if (!extended && code === BreakKeyCode) module.broken = true;
    if (module.queue.length >= module.room) return 0;
    module.queue.push(extended ? "scan " + code : String.fromCharCode(code));
    return 1;
  };
  module._numeri_type = (codePoint) => {
    if (module.queue.length >= module.room) return 0;
    module.queue.push(String.fromCodePoint(codePoint));
    return 1;
  };
  module.take = (count) => module.queue.splice(0, count).join("");
  return module;
}

function setUp(room) {
  const module = fakeModule(room);
  const sleeper = { wakes: 0, wake() { this.wakes++; } };
  const events = createEvents();
  const typed = [];
  events.on(PageEvents.typed, (what) => typed.push(what));
  const device = createDevice({ module, sleeper, events, breakKeyCode: BreakKeyCode });
  device.start();
  return { device, module, sleeper, typed };
}

test("a paste longer than the device's queue waits in the page and is typed whole, in order", () => {
  const { device, module, sleeper } = setUp(4);
  device.type("123\n456\n");
  device.press(-72, "ArrowUp");
  device.type("7😀8");
  assert.equal(module.take(4), "123\n");
  let taken = "";
  for (let round = 0; round < 5; round++) {
    device.offer();
    taken += module.take(4);
  }
  assert.equal(taken, "456\nscan 72" + "7😀8");
  assert.equal(sleeper.wakes, 3, "a wake whenever the device took something");
  device.offer();
  assert.equal(sleeper.wakes, 3, "nothing waits: no wake");
});

test("a key pressed while a paste waits comes after the paste", () => {
  const { device, module } = setUp(2);
  device.type("abc");
  device.press(13, "Enter");
  device.offer();
  assert.equal(module.take(2), "ab");
  device.offer();
  device.offer();
  assert.equal(module.take(2), "c\r");
});

test("the break key goes at once and drops what waits", () => {
  const { device, module, sleeper } = setUp(2);
  device.type("12345");
  device.press(BreakKeyCode, "c");
  assert.ok(module.broken);
  assert.equal(sleeper.wakes, 2);
  module.take(2);
  device.offer();
  assert.equal(module.take(2), "", "the rest of the paste is gone");
});

test("nothing reaches the module before it runs; the page hears what it is given", () => {
  const module = fakeModule(8);
  const events = createEvents();
  const typed = [];
  events.on(PageEvents.typed, (what) => typed.push(what));
  const device = createDevice({ module, sleeper: { wake() {} }, events, breakKeyCode: BreakKeyCode });
  device.type("1");
  device.press(13, "Enter");
  assert.deepEqual(module.queue, []);
  device.start();
  device.type("");
  device.type("2");
  device.press(13, "Enter");
  assert.deepEqual(typed, [{ text: "2" }, { key: "Enter" }]);
});

test("the rows the module keeps are decoded from its memory, beginning and end", () => {
  const module = fakeModule(1);
  const bytes = new TextEncoder().encode("è 1\nriga 9\n");
  module.HEAPU8 = new Uint8Array(64);
  module.HEAPU8.set(bytes, 8);
  // The beginning at 8, the end's older piece empty, its newer after the beginning.
  const pieces = [[8, 5], [0, 0], [13, 7]];
  module._numeri_transcript_piece = (which) => pieces[which][0];
  module._numeri_transcript_piece_length = (which) => pieces[which][1];
  module._numeri_transcript_left_out = () => 41;
  const device = createDevice({ module, sleeper: { wake() {} }, events: createEvents(), breakKeyCode: BreakKeyCode });
  assert.deepEqual(device.keptRows(), { beginning: "", end: [] });
  device.start();
  assert.deepEqual(device.keptRows(), { beginning: "è 1\n", end: ["", "riga 9\n"] });
  assert.equal(device.rowsLeftOut(), 41);
});
