// The screen scaled to the window.
import { Columns, Rows } from "./screen.js";

const CellWidthEm = 1233 / 2048; // the font's advance
export const CellHeightEm = 1.17; // --riga in pagina.css
// At 320 CSS pixels (a narrow window, or 400% zoom) the 80 columns still fit.
const SmallestRow = 7;
const Margin = { width: 16, height: 24 };

// Rows a whole number of the screen's own pixels high (pixelRatio of them
// to a CSS pixel), so that no row edge falls inside a pixel where the next
// row's background would dim the box lines.
export function rowHeightFor(width, height, pixelRatio = 1) {
  const byHeight = height / Rows;
  const byWidth = (width / (Columns * CellWidthEm)) * CellHeightEm;
  return Math.max(SmallestRow, Math.floor(Math.min(byHeight, byWidth) * pixelRatio) / pixelRatio);
}

// The rows made scale times as high (the page's size control), still whole
// pixels of the screen, and never below the smallest.
export function scaledRowHeight(rowHeight, scale, pixelRatio = 1) {
  return Math.max(SmallestRow, Math.floor(rowHeight * scale * pixelRatio) / pixelRatio);
}

// The screen as large as the window allows beside the parts under it and
// the width taken beside it (besideWidth()), then scale() times that; a touch
// screen gives it the whole width. Returns the fit, for when those parts
// change.
export function fitToWindow({ window, document, screen, below, besideWidth = () => 0, scale = () => 1 }) {
  function fit() {
    const touch = document.documentElement.classList.contains("tocco");
    const margin = touch ? { width: 0, height: Margin.height } : Margin;
    const taken = below.reduce((sum, part) => sum + part.offsetHeight, 0);
    const pixelRatio = window.devicePixelRatio || 1;
    const fitted = rowHeightFor(window.innerWidth - margin.width - besideWidth(),
                                window.innerHeight - taken - margin.height, pixelRatio);
    const rowHeight = scaledRowHeight(fitted, scale(), pixelRatio);
    screen.style.setProperty("--riga", rowHeight + "px");
    screen.style.fontSize = rowHeight / CellHeightEm + "px";
  }
  window.addEventListener("resize", fit);
  fit();
  return fit;
}
