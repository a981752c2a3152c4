import assert from "node:assert/strict";
import { test } from "node:test";

import { createEvents, PageEvents } from "./events.js";
import { followProgramsInHistory } from "./history.js";
import { createProgramState } from "./program_state.js";

// A session history of one page: entries of { hash, state }; back() and
// forward() move and fire hashchange as the browser does when the # differs.
function fakeWindow(firstHash = "") {
  const window = { entries: [{ hash: firstHash, state: null }], at: 0, reloads: 0, listeners: [] };
  const current = () => window.entries[window.at];
  const go = (step) => {
    const before = current().hash;
    window.at += step;
    if (current().hash !== before) for (const listener of window.listeners) listener();
  };
  window.location = {
    pathname: "/index.html", search: "",
    get hash() { return current().hash; },
    reload: () => window.reloads++,
  };
  window.history = {
    get state() { return current().state; },
    pushState(state, _, url) {
      window.entries.splice(window.at + 1, Infinity, { hash: url.replace(/^[^#]*/, ""), state });
      window.at++;
    },
    replaceState(state, _, url) {
      window.entries[window.at] = { hash: url.replace(/^[^#]*/, ""), state };
    },
    back: () => go(-1),
    forward: () => go(1),
  };
  window.addEventListener = (type, listener) => window.listeners.push(listener);
  return window;
}

function setUp(firstHash) {
  const window = fakeWindow(firstHash);
  const events = createEvents();
  const state = createProgramState(events);
  const acts = [];
  followProgramsInHistory({
    window, events, state,
    start: (link) => {
      acts.push("start " + link.program + " " + link.values.join(","));
      events.emit(PageEvents.program, link.program);
      return link.program !== "nessuno";
    },
    stop: () => {
      acts.push("stop");
      events.emit(PageEvents.program, "");
    },
  });
  return { window, events, acts, hashes: () => window.entries.map((entry) => entry.hash) };
}

test("a program started from the menu has its entry; Back stops it, Forward starts it again", () => {
  const { window, events, acts, hashes } = setUp();
  events.emit(PageEvents.program, "fattori");
  assert.deepEqual(hashes(), ["", "#fattori"]);
  window.history.back();
  assert.deepEqual(acts, ["stop"]);
  window.history.forward();
  assert.deepEqual(acts, ["stop", "start fattori "]);
  assert.deepEqual(hashes(), ["", "#fattori"], "Forward adds no entry");
  assert.equal(window.reloads, 0);
});

test("a program that ends by itself brings the menu's address back", () => {
  const { window, events, acts, hashes } = setUp();
  events.emit(PageEvents.program, "fattori");
  events.emit(PageEvents.program, "");
  assert.equal(window.location.hash, "");
  assert.deepEqual(hashes(), ["", "#fattori"], "Forward starts it again");
  assert.deepEqual(acts, [], "the page's own Back stops nothing");
});

test("a program started by the page's first address leaves it for the menu's when it ends", () => {
  const { window, events, hashes } = setUp("#fattori=360");
  events.emit(PageEvents.program, "fattori");
  assert.deepEqual(hashes(), ["#fattori=360"]);
  events.emit(PageEvents.program, "");
  assert.deepEqual(hashes(), [""]);
  assert.equal(window.reloads, 0);
});

test("a # the page cannot follow in place loads the page afresh", () => {
  const cases = [
    ["another program while one runs", (window, events) => {
      events.emit(PageEvents.program, "fattori");
      window.history.pushState(null, "", "#divisori");
      window.listeners[0]();
    }],
    ["a program the menu does not show", (window) => {
      window.history.pushState(null, "", "#nessuno");
      window.listeners[0]();
    }],
    ["the menu closed", (window, events) => {
      events.emit(PageEvents.closed);
      window.history.pushState(null, "", "#fattori");
      window.listeners[0]();
    }],
  ];
  for (const [what, act] of cases) {
    const { window, events } = setUp();
    act(window, events);
    assert.equal(window.reloads, 1, what);
  }
});
