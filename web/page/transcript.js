// The session's text: the rows that scrolled away or were cleared, then the
// screen down to its last row with text.
import { Rows } from "./screen.js";

export function createTranscript(screen) {
  const gone = [];
  return {
    // Lines that left the screen, each ending with a line end.
    add(lines) {
      gone.push(lines);
    },
    text() {
      let last = Rows;
      while (last >= 1 && screen.rowText(last) === "") last--;
      const lines = [];
      for (let row = 1; row <= last; row++) lines.push(screen.rowText(row) + "\n");
      return gone.join("") + lines.join("");
    },
  };
}
