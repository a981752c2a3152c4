import assert from "node:assert/strict";
import { test } from "node:test";

import { createAnswers } from "./answers.js";
import { createEvents, PageEvents } from "./events.js";

function session(...typed) {
  const events = createEvents();
  const answers = createAnswers(events);
  events.emit(PageEvents.program, "fattori");
  for (const what of typed) events.emit(PageEvents.typed, typeof what === "string" ? { key: what } : what);
  return answers.values();
}

test("the answers are what was typed up to each Enter, with Backspace applied", () => {
  const cases = [
    [[], []],
    [["3", "6", "0", "Enter"], ["360"]],
    [["3", "6", "0", "5", "Backspace", "Enter", "s", "9", "7"], ["360", "s97"]],
    [["Backspace", "è", "Enter", "Enter"], ["è", ""]],
    // Keys that type nothing in a line are left out.
    [["1", "ArrowLeft", "F3", "Tab", "2", "Enter"], ["12"]],
    // Pasted text: its line ends are Enters, CR LF once; tabs and control characters type nothing.
    [[{ text: "12\r\n7\n\t5\r" }], ["12", "7", "5"]],
    [[{ text: "1😀" }, "Backspace", "Backspace", "4"], ["4"]],
  ];
  for (const [typed, expected] of cases) assert.deepEqual(session(...typed), expected, JSON.stringify(typed));
});

test("a new program starts its answers afresh", () => {
  const events = createEvents();
  const answers = createAnswers(events);
  events.emit(PageEvents.program, "fattori");
  events.emit(PageEvents.typed, { text: "360\n" });
  events.emit(PageEvents.program, "");
  assert.deepEqual(answers.values(), []);
});
