// The screen's blink: the blinking cells and the cursor blink together, at
// the PC's pace. "Ferma il lampeggio" in the bar stops every blink (the cells
// are drawn steady in their colour and underlined, so they still stand out:
// pagina.css), a choice kept for the next visit; a system that asks for less
// motion starts with it stopped. The cursor rests, shown, once no key has
// come for a while.
import { PageEvents } from "./events.js";

export const BlinkMilliseconds = 267; // the PC's blink: about two a second
export const CursorRestMilliseconds = 5000;
const Kept = "numeri.lampeggio";
const Stopped = "fermo";

export function addBlinkControl({ screen, bar, events, storage, reducedMotion, timers = globalThis,
                                  now = () => Date.now() }) {
  const kept = storage.get(Kept);
  let stopped = kept === null ? reducedMotion : kept === Stopped;
  let dark = false; // the blink's hidden half
  let lastKey = now();
  events.on(PageEvents.typed, () => {
    lastKey = now();
  });

  function show() {
    const blinking = !stopped && dark;
    screen.classList.toggle("spento", blinking);
    screen.classList.toggle("cursore-spento", blinking && now() - lastKey < CursorRestMilliseconds);
    screen.classList.toggle("fermo", stopped);
  }
  timers.setInterval(() => {
    dark = !dark;
    show();
  }, BlinkMilliseconds);

  const button = bar.addButton({
    id: "lampeggio", text: "Ferma il lampeggio",
    use() {
      stopped = !stopped;
      storage.set(Kept, stopped ? Stopped : "acceso");
      button.setAttribute("aria-pressed", String(stopped));
      show();
      bar.say(stopped ? "Il lampeggio è fermo." : "Il lampeggio riprende.");
    },
  });
  button.setAttribute("aria-pressed", String(stopped));
  show();
}
