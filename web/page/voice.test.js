import assert from "node:assert/strict";
import { test } from "node:test";

import { createFakeDocument, FakeElement } from "./fake_document.js";
import { AnnouncementsKept, createVoice } from "./voice.js";

test("each announcement comes at the end, a paragraph a line, and only the latest stay", () => {
  const region = new FakeElement("div");
  const voice = createVoice({ document: createFakeDocument(), region });
  voice.say("360 = 2 alla terza per 3 al quadrato per 5\nAncora? s o n");
  assert.deepEqual(region.children[0].children.map((p) => [p.tagName, p.textContent]),
                   [["P", "360 = 2 alla terza per 3 al quadrato per 5"], ["P", "Ancora? s o n"]]);
  for (let i = 1; i <= AnnouncementsKept; i++) voice.say(String(i));
  assert.equal(region.children.length, AnnouncementsKept);
  assert.equal(region.children[0].textContent, "1");
  assert.equal(region.children.at(-1).textContent, String(AnnouncementsKept));
});
