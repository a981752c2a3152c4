// The page's two keys about the screen, which no program is given:
// Ctrl-F6 takes the keyboard out of the screen to the bar (Tab and Esc are
// the programs' keys there), and Esc or Ctrl-F6 in the bar brings it back;
// Ctrl-F7, or "Dove sono?" in the bar, says where the cursor is and what its
// row reads.
export const LeaveKey = { key: "F6", ctrlKey: true };
export const WhereKey = { key: "F7", ctrlKey: true };

// "Riga 4, colonna 39: Da che numero iniziamo? (max 7 cifre)".
export function whereText({ column, row, visible }, rowText) {
  const place = `Riga ${row}, colonna ${column}`;
  const hidden = visible ? "" : " (il cursore è nascosto)";
  return rowText === "" ? `${place}${hidden}, riga vuota.` : `${place}${hidden}: ${rowText}`;
}

// firstControl gives the bar's first button or link.
export function addScreenKeys({ owners, bar, barBox, firstControl, focus, screen, voice }) {
  function toBar() {
    firstControl().focus();
    bar.say("Sei nella barra: Tab passa da un comando all'altro, Esc torna allo schermo.");
  }
  function where() {
    const at = screen.cursorAt();
    voice.say(whereText(at, screen.rowText(at.row)));
  }
  owners.addPageKey({ ...LeaveKey, use: toBar });
  owners.addPageKey({ ...WhereKey, use: where });
  barBox.addEventListener("keydown", (event) => {
    const leave = event.key === LeaveKey.key && event.ctrlKey;
    if (event.key !== "Escape" && !leave) return;
    event.preventDefault();
    focus.toScreen();
    bar.say("Sei sullo schermo.");
  });
  bar.addButton({ id: "dove", text: "Dove sono?", use: where });
}
