// Keys pressed on the page: the program's go to it, and the browser never
// acts on them; the page's do what they do; the browser keeps the others.
// Ctrl-C with text selected on the screen copies it, as the browser does.
import { Owner } from "./key_owners.js";

export function listenToKeys({ document, input, owners, device, focus, breakKeyCode }) {
  document.addEventListener("keydown", (event) => {
    if (!device.ready() || (event.target !== input && event.target !== document.body)) return;
    const decision = owners.ownerOf(event);
    if (decision.owner === Owner.browser) return;
    if (decision.code === breakKeyCode && focus.hasSelection()) return;
    event.preventDefault();
    if (decision.owner === Owner.page) {
      decision.use();
      return;
    }
    device.press(decision.code, event.key);
    if (event.target !== input) focus.toScreen();
  });
}
