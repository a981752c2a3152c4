// The session's text: the rows that scrolled away or were cleared, then the
// screen down to its last row with text. The module's device keeps the rows
// (of a long session, its beginning and its end, counting the rows between);
// the page decodes them only when the text is asked for.
import { Rows } from "./screen.js";

export function leftOutLine(rows) {
  const missing = rows === 1 ? "manca 1 riga" : `mancano ${rows} righe`;
  return `[… qui ${missing}: di una sessione così lunga restano l'inizio e la fine …]\n`;
}

// kept gives the rows: keptRows() → { beginning, end: [pieces] }, and
// rowsLeftOut(), as the page's device does.
export function createTranscript(screen, kept) {
  function screenLines() {
    let last = Rows;
    while (last >= 1 && screen.rowText(last) === "") last--;
    const lines = [];
    for (let row = 1; row <= last; row++) lines.push(screen.rowText(row) + "\n");
    return lines;
  }

  // The text in pieces, for a Blob to take as they are.
  function parts() {
    const { beginning, end } = kept.keptRows();
    const leftOut = kept.rowsLeftOut();
    return [beginning, ...(leftOut > 0 ? [leftOutLine(leftOut)] : []), ...end, ...screenLines()];
  }

  return {
    parts,
    text: () => parts().join(""),
    leftOut: () => kept.rowsLeftOut(),
  };
}
