import assert from "node:assert/strict";
import { test } from "node:test";

import { createSleeper } from "./sleeper.js";

// Timers run by hand: run() fires those still set.
function fakeTimers() {
  const pending = new Map();
  let next = 0;
  return {
    setTimeout(callback, ms) {
      pending.set(++next, { callback, ms });
      return next;
    },
    clearTimeout(id) {
      pending.delete(id);
    },
    pending,
    run() {
      const due = [...pending.values()];
      pending.clear();
      for (const timer of due) timer.callback();
    },
  };
}

test("a sleep wakes once, by a wake or by its timeout, whichever comes first", () => {
  const timers = fakeTimers();
  const sleeper = createSleeper(timers);
  let woken = 0;
  sleeper.sleep(() => woken++, 50);
  assert.equal(timers.pending.size, 1);
  sleeper.wake();
  assert.equal(timers.pending.size, 0, "the wake clears the timeout");
  sleeper.wake();
  assert.equal(woken, 1);

  sleeper.sleep(() => woken++, 50);
  timers.run();
  sleeper.wake();
  assert.equal(woken, 2);
});

test("a sleep without a timeout waits for a wake", () => {
  const timers = fakeTimers();
  const sleeper = createSleeper(timers);
  let woken = false;
  sleeper.sleep(() => (woken = true), -1);
  assert.equal(timers.pending.size, 0);
  sleeper.wake();
  assert.ok(woken);
});

test("a wake meant for an earlier sleep leaves the current one asleep", () => {
  const timers = fakeTimers();
  const sleeper = createSleeper(timers);
  const woken = [];
  const first = sleeper.sleep(() => woken.push("first"), -1);
  sleeper.wakeSleep(first);
  sleeper.sleep(() => woken.push("second"), -1);
  sleeper.wakeSleep(first);
  assert.deepEqual(woken, ["first"]);
  sleeper.wake();
  assert.deepEqual(woken, ["first", "second"]);
});
