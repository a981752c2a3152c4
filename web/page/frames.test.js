import assert from "node:assert/strict";
import { test } from "node:test";

import { createEvents, PageEvents } from "./events.js";
import { createFrames, PaintWaitMilliseconds } from "./frames.js";
import { createSleeper } from "./sleeper.js";

// A browser by hand: paint() runs the frame callbacks, deliver() the
// messages posted, fire() the timeouts.
function fakeBrowser() {
  const browser = { frameCallbacks: [], messages: 0, timeouts: [] };
  browser.requestAnimationFrame = (callback) => browser.frameCallbacks.push(callback);
  browser.channel = {
    port1: { onmessage: null },
    port2: { postMessage: () => browser.messages++ },
  };
  browser.timers = {
    setTimeout: (callback, ms) => browser.timeouts.push({ callback, ms }),
    clearTimeout() {},
  };
  browser.paint = () => {
    const callbacks = browser.frameCallbacks;
    browser.frameCallbacks = [];
    for (const callback of callbacks) callback();
  };
  browser.deliver = () => {
    for (; browser.messages > 0; browser.messages--) browser.channel.port1.onmessage();
  };
  return browser;
}

function setUp() {
  const browser = fakeBrowser();
  const events = createEvents();
  const sleeper = createSleeper(browser.timers);
  const frames = createFrames({ sleeper, events, requestAnimationFrame: browser.requestAnimationFrame,
                                channel: browser.channel });
  return { browser, events, frames };
}

test("the next frame resumes the program after the page's pending work, without a paint", () => {
  const { browser, frames } = setUp();
  let resumed = false;
  frames.nextFrame(() => (resumed = true));
  assert.equal(resumed, false);
  browser.deliver();
  assert.equal(resumed, true);
});

test("after a paint the program resumes, or after the paint's longest wait in a hidden tab", () => {
  const { browser, frames } = setUp();
  let resumed = 0;
  frames.afterPaint(() => resumed++);
  browser.deliver();
  assert.equal(resumed, 0, "nothing painted yet");
  browser.paint();
  browser.deliver();
  assert.equal(resumed, 1);

  frames.afterPaint(() => resumed++);
  const wait = browser.timeouts.at(-1);
  assert.equal(wait.ms, PaintWaitMilliseconds);
  wait.callback();
  assert.equal(resumed, 2);
  browser.paint();
  browser.deliver();
  assert.equal(resumed, 2, "the late paint wakes nothing");
});

test("only frames with something drawn in them count", () => {
  const { browser, events, frames } = setUp();
  browser.paint();
  events.emit(PageEvents.rowsDrawn);
  events.emit(PageEvents.rowsDrawn);
  browser.paint();
  browser.paint();
  assert.equal(frames.frames(), 1);
});
