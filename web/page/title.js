// The tab's title names the running program.
import { PageEvents } from "./events.js";

export function titleFor(program) {
  return program ? program + " — numeri" : "numeri";
}

export function followProgramInTitle(document, events) {
  events.on(PageEvents.program, (name) => {
    document.title = titleFor(name);
  });
}
