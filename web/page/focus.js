// Where the keyboard goes: the screen's hidden input box, unless the user is
// selecting text on the screen.
export function createFocus({ window, screen, input }) {
  const focus = {
    hasSelection() {
      const selection = window.getSelection();
      return selection !== null && !selection.isCollapsed && screen.contains(selection.anchorNode);
    },
    toScreen() {
      input.focus({ preventScroll: true });
    },
  };
  screen.addEventListener("mouseup", () => {
    if (!focus.hasSelection()) focus.toScreen();
  });
  screen.addEventListener("touchend", () => focus.toScreen());
  return focus;
}
