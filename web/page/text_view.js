// "Testo": the session as plain lines, the same text as "Copia il testo",
// that reflows to any width: beside the screen, or in its place on a narrow
// window (a phone, or a zoom of 400%: pagina.css), with the line being typed
// at its end. The choice is kept for the next visit.
import { PageEvents } from "./events.js";

const Kept = "numeri.testo";
const BesideGap = 12; // #vista's gap in pagina.css
// The view follows the screen at this pace at most: long output draws rows
// many times a second, and the whole text is set again each time.
export const RefreshMilliseconds = 200;

// narrow is the media query of a narrow window; onToggle is called when the
// view comes or goes, for the screen to fit again. Returns the width the view
// takes beside the screen.
export function addTextView({ page, view, bar, events, transcript, storage, narrow, focus, onToggle,
                              timers = globalThis }) {
  const kept = storage.get(Kept);
  let shown = kept === "sì";
  let pending = false;

  function refresh() {
    pending = false;
    if (!shown) return;
    // Left at the end, as a terminal is, unless the reader has scrolled up.
    const atEnd = view.scrollTop + view.clientHeight >= view.scrollHeight - 4;
    view.textContent = transcript.text();
    if (atEnd) view.scrollTop = view.scrollHeight;
  }
  function later() {
    if (pending || !shown) return;
    pending = true;
    timers.setTimeout(refresh, RefreshMilliseconds);
  }
  function show(on) {
    shown = on;
    view.hidden = !on;
    page.classList.toggle("con-testo", on);
    button.setAttribute("aria-pressed", String(on));
    refresh();
  }


  const button = bar.addButton({
    id: "testo-vista", text: "Testo",
    use() {
      storage.set(Kept, shown ? "no" : "sì");
      show(!shown);
      onToggle();
      bar.say(shown ? "Il testo della sessione è accanto allo schermo." : "Il testo è nascosto.");
    },
  });
  events.on(PageEvents.rowsDrawn, later);
  // A click in the text gives the keys back to the program, unless it selects.
  focus.addSelectable(view);
  view.addEventListener("mouseup", () => {
    if (!focus.hasSelection()) focus.toScreen();
  });
  show(shown);
  return {
    // In its place on a narrow window, the view takes no width beside the screen.
    besideWidth: () => (shown && !narrow.matches ? view.offsetWidth + BesideGap : 0),
  };
}
