import assert from "node:assert/strict";
import { test } from "node:test";

import { createEvents, PageEvents } from "./events.js";

test("every listener hears an event in the order it was added, with its values", () => {
  const events = createEvents();
  const heard = [];
  events.on(PageEvents.program, (name) => heard.push("first " + name));
  events.on(PageEvents.program, (name) => heard.push("second " + name));
  events.on(PageEvents.closed, () => heard.push("closed"));
  events.emit(PageEvents.program, "fattori");
  events.emit(PageEvents.keyWait); // nobody listens
  assert.deepEqual(heard, ["first fattori", "second fattori"]);
});

test("a failing listener is reported and the others still hear the event", () => {
  const reported = [];
  const events = createEvents((error) => reported.push(error.message));
  let heard = 0;
  events.on(PageEvents.rowsDrawn, () => {
    throw new Error("broken control");
  });
  events.on(PageEvents.rowsDrawn, () => heard++);
  events.emit(PageEvents.rowsDrawn);
  assert.equal(heard, 1);
  assert.deepEqual(reported, ["broken control"]);
});

test("a misspelt event name fails at once, listening or emitting", () => {
  const events = createEvents();
  assert.throws(() => events.on("progam", () => {}), /no page event "progam"/);
  assert.throws(() => events.emit("redy"), /no page event "redy"/);
});
