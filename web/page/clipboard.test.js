import assert from "node:assert/strict";
import { test } from "node:test";

import { createClipboard } from "./clipboard.js";
import { createFakeDocument } from "./fake_document.js";

// The clipboard as the page finds it: secure or not, with the asynchronous
// clipboard accepting or refusing, and the copy command's answer.
function setUp({ secure, writeText, command = true }) {
  const document = createFakeDocument();
  const copied = { byCommand: [], focusBack: 0 };
  document.execCommand = () => {
    copied.byCommand.push(document.body.children.at(-1).value);
    return command;
  };
  const navigator = writeText ? { clipboard: { writeText } } : {};
  const clipboard = createClipboard({ window: { isSecureContext: secure }, document, navigator,
                                      afterCommand: () => copied.focusBack++ });
  return { clipboard, copied, document };
}

test("the copy takes the asynchronous clipboard where it may, else the copy command", async () => {
  const cases = [
    // [what, secure, writeText, copied by command, answer]
    ["secure, accepted", true, () => Promise.resolve(), [], true],
    ["secure, refused", true, () => Promise.reject(new Error("denied")), ["12"], true],
    ["not secure (file://)", false, () => Promise.resolve(), ["12"], true],
    ["no clipboard at all", true, null, ["12"], true],
  ];
  for (const [what, secure, writeText, byCommand, answer] of cases) {
    const { clipboard, copied, document } = setUp({ secure, writeText });
    assert.equal(await clipboard.copy("12"), answer, what);
    assert.deepEqual(copied.byCommand, byCommand, what);
    assert.equal(copied.focusBack, byCommand.length, what + ": the keyboard goes back after the command");
    assert.equal(document.body.children.length, 0, what + ": no text area left behind");
  }
});

test("a refused copy command answers false", async () => {
  const { clipboard } = setUp({ secure: false, command: false });
  assert.equal(await clipboard.copy("x"), false);
});
