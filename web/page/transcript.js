// The session's text: the rows that scrolled away or were cleared, then the
// screen down to its last row with text. Of a long session (a long expansion
// can send hundreds of millions of characters) it keeps the beginning and the
// end, each up to `keep` characters of whole rows, with one line between them
// that says how many rows were left out: the page's memory stays bounded, and
// copying or saving the text always works.
import { Rows } from "./screen.js";

export const KeptCharacters = 2 * 1024 * 1024;

// The line ends in text before `end`.
function lineEnds(text, end) {
  let count = 0;
  for (let at = text.indexOf("\n"); at !== -1 && at < end; at = text.indexOf("\n", at + 1)) count++;
  return count;
}

export function leftOutLine(rows) {
  const missing = rows === 1 ? "manca 1 riga" : `mancano ${rows} righe`;
  return `[… qui ${missing}: di una sessione così lunga restano l'inizio e la fine …]\n`;
}

export function createTranscript(screen, keep = KeptCharacters) {
  const head = [];
  let headLength = 0;
  let headFull = false;
  // The last lines, oldest first from tailStart on.
  let tail = [];
  let tailStart = 0;
  let tailLength = 0;
  let leftOut = 0;

  function keepLast(lines) {
    tail.push(lines);
    tailLength += lines.length;
    while (tailLength > keep) {
      const oldest = tail[tailStart];
      const excess = tailLength - keep;
      if (oldest.length <= excess) {
        leftOut += lineEnds(oldest, oldest.length);
        tailLength -= oldest.length;
        tail[tailStart++] = "";
      } else {
        // Whole rows off its front, as many as the excess needs.
        const cut = oldest.indexOf("\n", excess - 1) + 1;
        leftOut += lineEnds(oldest, cut);
        tailLength -= cut;
        tail[tailStart] = oldest.slice(cut);
      }
    }
    if (tailStart > 1024 && tailStart * 2 > tail.length) {
      tail = tail.slice(tailStart);
      tailStart = 0;
    }
  }

  function screenLines() {
    let last = Rows;
    while (last >= 1 && screen.rowText(last) === "") last--;
    const lines = [];
    for (let row = 1; row <= last; row++) lines.push(screen.rowText(row) + "\n");
    return lines;
  }

  // The text in pieces, for a Blob to take as they are.
  function parts() {
    const kept = leftOut > 0 ? [...head, leftOutLine(leftOut)] : [...head];
    return kept.concat(tail.slice(tailStart), screenLines());
  }

  return {
    // Lines that left the screen, each ending with a line end.
    add(lines) {
      if (!headFull) {
        const room = keep - headLength;
        if (lines.length <= room) {
          head.push(lines);
          headLength += lines.length;
          return;
        }
        const cut = room > 0 ? lines.lastIndexOf("\n", room - 1) + 1 : 0;
        if (cut > 0) head.push(lines.slice(0, cut));
        headLength += cut;
        headFull = true;
        lines = lines.slice(cut);
      }
      if (lines !== "") keepLast(lines);
    },
    parts,
    text: () => parts().join(""),
    leftOut: () => leftOut,
  };
}
