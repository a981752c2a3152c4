// Keys pressed on the page, for the program; the browser keeps the others.
export function listenToKeys({ document, input, device, focus }) {
  document.addEventListener("keydown", (event) => {
    if (!device.ready() || (event.target !== input && event.target !== document.body)) return;
    if (event.isComposing || event.keyCode === 229) return; // the text comes as input
    const copying = (event.ctrlKey || event.metaKey) && (event.key === "c" || event.key === "C");
    if (copying && focus.hasSelection()) return;
    if (!device.pressKey(event.key, event)) return;
    event.preventDefault();
    if (event.target !== input) focus.toScreen();
    device.wake();
  });
}
