// The screen scaled to the window.
import { Columns, Rows } from "./screen.js";

const CellWidthEm = 1233 / 2048; // the font's advance
export const CellHeightEm = 1.17; // --riga in pagina.css
const SmallestRow = 8;
const Margin = { width: 16, height: 24 };

// Rows a whole number of pixels high, so that no row edge falls inside a
// pixel where the next row's background would dim the box lines.
export function rowHeightFor(width, height) {
  const byHeight = height / Rows;
  const byWidth = (width / (Columns * CellWidthEm)) * CellHeightEm;
  return Math.max(SmallestRow, Math.floor(Math.min(byHeight, byWidth)));
}

export function fitToWindow({ window, screen, bar }) {
  function fit() {
    const rowHeight = rowHeightFor(window.innerWidth - Margin.width,
                                   window.innerHeight - bar.offsetHeight - Margin.height);
    screen.style.setProperty("--riga", rowHeight + "px");
    screen.style.fontSize = rowHeight / CellHeightEm + "px";
  }
  window.addEventListener("resize", fit);
  fit();
}
