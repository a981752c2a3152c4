// The answers typed to the running program, as the values of a link that
// repeats them: what was typed up to each Enter, with Backspace applied.
import { PageEvents } from "./events.js";

const Enter = "\n";

export function createAnswers(events) {
  let values = [];
  let line = "";
  function add(character) {
    if (character === Enter) {
      values.push(line);
      line = "";
    } else if (character === "Backspace") {
      line = [...line].slice(0, -1).join("");
    } else {
      line += character;
    }
  }
  events.on(PageEvents.program, () => {
    values = [];
    line = "";
  });
  events.on(PageEvents.typed, ({ key, text }) => {
    if (key === "Enter" || key === "Backspace") add(key === "Enter" ? Enter : key);
    else if (key !== undefined && [...key].length === 1) add(key);
    // A line end of typed text is Enter (CR LF once); other control characters type nothing.
    for (const character of (text || "").replace(/\r\n?/g, Enter)) {
      if (character === Enter || character >= " ") add(character);
    }
  });
  return {
    // Every value so far, the one being typed too.
    values: () => (line === "" ? [...values] : [...values, line]),
  };
}
