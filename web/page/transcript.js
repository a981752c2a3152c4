// The session's text: the rows that scrolled away or were cleared, then the
// screen down to its last row with text. Of a long session (a long expansion
// can send hundreds of millions of characters) it keeps the beginning and the
// end, each up to `keep` bytes of whole rows, with one line between them that
// says how many rows were left out: the page's memory stays bounded, and
// copying or saving the text always works. Rows come as UTF-8 bytes with
// their count; the end is kept as bytes and decoded only when the text is
// asked for, so the rows left out in the middle are counted, never decoded.
import { Rows } from "./screen.js";

export const KeptBytes = 2 * 1024 * 1024;

const NewLine = 10;
const utf8 = new TextDecoder("utf-8");

function lineEnds(text) {
  let count = 0;
  for (let at = text.indexOf("\n"); at !== -1; at = text.indexOf("\n", at + 1)) count++;
  return count;
}

export function leftOutLine(rows) {
  const missing = rows === 1 ? "manca 1 riga" : `mancano ${rows} righe`;
  return `[… qui ${missing}: di una sessione così lunga restano l'inizio e la fine …]\n`;
}

export function createTranscript(screen, keep = KeptBytes) {
  const head = [];
  let headLength = 0;
  let headFull = false;
  // The last pieces, oldest first from tailStart on, each its bytes and rows.
  let tail = [];
  let tailStart = 0;
  let tailLength = 0;
  let leftOut = 0;

  // Whole pieces leave while the others still hold `keep` bytes; the oldest
  // is cut to whole rows only when the text is asked for.
  function keepLast(bytes, rows) {
    tail.push({ bytes, rows });
    tailLength += bytes.length;
    while (tailLength - tail[tailStart].bytes.length >= keep) {
      const oldest = tail[tailStart];
      leftOut += oldest.rows;
      tailLength -= oldest.bytes.length;
      tail[tailStart++] = null;
    }
    if (tailStart > 1024 && tailStart * 2 > tail.length) {
      tail = tail.slice(tailStart);
      tailStart = 0;
    }
  }

  // Where the oldest kept piece starts its rows within `keep`, and how many
  // rows it loses before that.
  function oldestCut() {
    const excess = tailLength - keep;
    if (excess <= 0) return { cut: 0, rows: 0 };
    const oldest = tail[tailStart].bytes;
    const cut = oldest.indexOf(NewLine, excess - 1) + 1;
    let rows = 0;
    for (let at = 0; at < cut; at++) if (oldest[at] === NewLine) rows++;
    return { cut, rows };
  }

  function keptEnd(cut) {
    const pieces = tail.slice(tailStart).map((piece) => piece.bytes);
    if (pieces.length > 0) pieces[0] = pieces[0].subarray(cut);
    return pieces.map((bytes) => utf8.decode(bytes));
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
    const { cut, rows } = oldestCut();
    const missing = leftOut + rows;
    const kept = missing > 0 ? [...head, leftOutLine(missing)] : [...head];
    return kept.concat(keptEnd(cut), screenLines());
  }

  return {
    // Rows that left the screen, each ending with a line end, as UTF-8
    // bytes that may be lent (they are copied if kept), and how many.
    add(bytes, rows) {
      if (!headFull) {
        const room = keep - headLength;
        if (bytes.length <= room) {
          head.push(utf8.decode(bytes));
          headLength += bytes.length;
          return;
        }
        const cut = room > 0 ? bytes.lastIndexOf(NewLine, room - 1) + 1 : 0;
        if (cut > 0) {
          const text = utf8.decode(bytes.subarray(0, cut));
          head.push(text);
          rows -= lineEnds(text);
        }
        headLength += cut;
        headFull = true;
        bytes = bytes.subarray(cut);
      }
      if (bytes.length > 0) keepLast(bytes.slice(), rows);
    },
    parts,
    text: () => parts().join(""),
    leftOut: () => leftOut + oldestCut().rows,
  };
}
