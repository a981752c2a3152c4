// What runs: a program, the menu, or nothing (the menu closed, and any key
// opens it again).
import { PageEvents } from "./events.js";

export function createProgramState(events) {
  let running = "";
  let closed = false;
  events.on(PageEvents.program, (name) => {
    running = name;
    closed = false;
  });
  events.on(PageEvents.closed, () => {
    closed = true;
  });
  events.on(PageEvents.typed, () => {
    closed = false;
  });
  return {
    // The running program's name, or "".
    running: () => running,
    atMenu: () => running === "" && !closed,
  };
}
