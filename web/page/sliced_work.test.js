import assert from "node:assert/strict";
import { test } from "node:test";

import { createKnownValues, runInSlices } from "./sliced_work.js";

// A clock that each value worked out moves on by cost milliseconds.
function setUp(cost) {
  let time = 0;
  const calls = [];
  const values = createKnownValues((d) => {
    calls.push(d);
    time += cost;
    return d * d;
  });
  return { values, calls, now: () => time };
}

test("values are worked out once, in order, and each slice stops at its deadline", () => {
  const { values, calls, now } = setUp(3);
  assert.equal(values.fill(10, now, now() + 8), false);  // 3 values: 9 ms reaches past 8
  assert.deepEqual(values.upTo(10), [1, 4, 9]);
  assert.equal(values.fill(10, now, now() + 100), true);
  assert.equal(values.fill(5, now, now() + 100), true);  // fewer: all known already
  assert.deepEqual(calls, [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);
  assert.deepEqual(values.upTo(4), [1, 4, 9, 16]);
});

test("slices follow each other until the work is done, and stop when asked", () => {
  const { values, now } = setUp(5);
  const queued = [];
  const later = (f) => queued.push(f);
  let slices = 0;
  runInSlices({ slice: (deadline) => { slices++; return values.fill(12, now, deadline); }, now, later, budget: 8 });
  while (queued.length > 0) queued.shift()();
  assert.equal(values.count(), 12);
  assert.equal(slices, 6);  // two values a slice

  const other = setUp(5);
  const run = runInSlices({ slice: (deadline) => other.values.fill(100, other.now, deadline), now: other.now,
                            later, budget: 8 });
  queued.shift()();
  run.stop();
  while (queued.length > 0) queued.shift()();
  assert.equal(other.values.count(), 2);
});
