// The page's history follows the programs: starting one from the menu adds
// its entry (#fattori), Back stops it and brings the menu back, Forward
// starts it again, and its end brings the menu's address back. A # that the
// page cannot follow in place (another program while one runs, a closed
// menu) loads the page afresh with it.
import { PageEvents } from "./events.js";
import { linkHash, parseLink } from "./address.js";

// start(link) answers whether it could press the program's key on the menu;
// stop() ends the running program.
export function followProgramsInHistory({ window, events, state, start, stop }) {
  const { history, location } = window;
  let running = ""; // the program whose end is awaited
  let ownBack = false; // the Back the page asked for itself

  const menuAddress = () => location.pathname + location.search;

  events.on(PageEvents.program, (name) => {
    if (name !== "") {
      running = name;
      if (parseLink(location.hash).program !== name) {
        history.pushState({ fromMenu: true }, "", linkHash(name));
      }
      return;
    }
    const ended = running;
    running = "";
    if (parseLink(location.hash).program !== ended) return; // Back already left its entry
    if (history.state && history.state.fromMenu) {
      ownBack = true;
      history.back();
    } else {
      history.replaceState(null, "", menuAddress());
    }
  });

  window.addEventListener("hashchange", () => {
    const link = parseLink(location.hash);
    if (ownBack) {
      ownBack = false;
      if (link.program === "") return;
    }
    if (running !== "") {
      if (link.program === "") stop();
      else if (link.program !== running) location.reload();
      return;
    }
    if (link.program === "") return;
    if (!state.atMenu() || !start(link)) location.reload();
  });
}
