// The screen's 25 rows as the device draws them, and its cursor.
import { PageEvents } from "./events.js";

export const Rows = 25;
export const Columns = 80;

export function createScreen({ document, screen, rowsBox, cursor, events }) {
  const rows = [];
  let cursorAt = { column: 1, row: 1, visible: false };
  function newRow() {
    const row = document.createElement("div");
    row.className = "riga";
    rowsBox.appendChild(row);
    return row;
  }
  for (let i = 0; i < Rows; i++) rows.push(newRow());

  return {
    // Rows count from 1, as the device counts them.
    drawRow(row, html) {
      rows[row - 1].innerHTML = html;
      events.emit(PageEvents.rowsDrawn);
    },
    // The top rows leave, blank ones come in at the foot.
    scroll(count) {
      for (let i = 0; i < count; i++) {
        rowsBox.removeChild(rows.shift());
        rows.push(newRow());
      }
      events.emit(PageEvents.rowsDrawn);
    },
    // On the screen, so that the keys' input box follows the cursor too (an
    // input method shows its choices there).
    cursor(column, row, visible) {
      cursorAt = { column, row, visible };
      screen.style.setProperty("--colonna", String(column - 1));
      screen.style.setProperty("--riga-cursore", String(row - 1));
      cursor.hidden = !visible;
    },
    // Where the cursor is: { column, row, visible }.
    cursorAt: () => cursorAt,
    // The cell { column, row } at a point of the window, or null off the screen.
    cellAt(x, y) {
      const box = rowsBox.getBoundingClientRect();
      const column = Math.floor(((x - box.left) / box.width) * Columns) + 1;
      const row = Math.floor(((y - box.top) / box.height) * Rows) + 1;
      return column >= 1 && column <= Columns && row >= 1 && row <= Rows ? { column, row } : null;
    },
    // A row's text without its trailing blanks.
    rowText(row) {
      return rows[row - 1].textContent.replace(/ +$/, "");
    },
  };
}
