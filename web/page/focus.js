// Where the keyboard goes: the screen's hidden input box, unless the user is
// selecting text on the screen (or in another box of its text).
export function createFocus({ window, screen, input }) {
  const selectable = [screen];
  const focus = {
    hasSelection() {
      const selection = window.getSelection();
      return selection !== null && !selection.isCollapsed &&
             selectable.some((box) => box.contains(selection.anchorNode));
    },
    // Text selected in box is copied by Ctrl-C too, not taken for the break key.
    addSelectable(box) {
      selectable.push(box);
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
