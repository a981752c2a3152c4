// The screen's 25 rows as the device draws them, and its cursor.
import { PageEvents } from "./events.js";

export const Rows = 25;
export const Columns = 80;

// followers are the elements that go where the cursor is: the cursor itself,
// and the keys' input box (an input method shows its choices there).
export function createScreen({ document, rowsBox, cursor, followers = [cursor], events }) {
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
    // On the followers alone: set on the screen, the place would be inherited
    // by every row, whose style the browser would work out again.
    cursor(column, row, visible) {
      cursorAt = { column, row, visible };
      for (const follower of followers) {
        follower.style.setProperty("--colonna", String(column - 1));
        follower.style.setProperty("--riga-cursore", String(row - 1));
      }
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
