// Starting programs from the page: from a link's # (with its values typed
// once the program runs), and by a tap on a menu line.
import { PageEvents } from "./events.js";
import { typedValues } from "./address.js";
import { menuKeyAt, menuKeyOf } from "./menu.js";
import { Rows } from "./screen.js";

export function createLauncher({ events, device, owners, screen, state }) {
  let link = null; // { program, values } waiting for its program to start
  const rows = () => Array.from({ length: Rows }, (_, index) => screen.rowText(index + 1));
  const press = (key) => device.press(owners.codeOf(key), key);

  events.on(PageEvents.program, (name) => {
    if (link !== null && link.program === name && link.values.length > 0) {
      device.type(typedValues(link.values));
    }
    link = null;
  });

  return {
    // The program of a link the module starts by itself, at load.
    expect(started) {
      link = started;
    },
    // Presses the program's key if the menu shows it; whether it could.
    start(started) {
      const key = state.atMenu() ? menuKeyOf(rows(), started.program) : undefined;
      if (key === undefined) return false;
      link = started;
      press(key);
      return true;
    },
    // A tap on the screen at (column, row): on the menu, its line's key.
    tap(column, row) {
      if (!state.atMenu()) return;
      const key = menuKeyAt(rows(), column, row);
      if (key !== undefined) press(key);
    },
  };
}
