// The teacher's bar under the screen: the program's name, the controls that
// modules add, and one notice at a time.
import { PageEvents } from "./events.js";

// afterUse gives the keyboard back to the screen once a button was used, by
// the mouse or by its access key.
export function createBar({ document, label, controls, notice, events, afterUse }) {
  const bar = {
    say(text) {
      notice.textContent = text;
    },
    // A button at the end of the controls; accessKey is the letter that
    // Alt (Alt-Shift in Firefox) presses it with.
    addButton({ id, text, accessKey, use }) {
      const button = document.createElement("button");
      button.type = "button";
      button.id = id;
      button.textContent = text;
      if (accessKey) button.accessKey = accessKey;
      button.addEventListener("click", () => {
        use();
        afterUse();
      });
      controls.appendChild(button);
      return button;
    },
  };
  events.on(PageEvents.program, (name) => {
    label.textContent = name || "numeri";
    bar.say("");
  });
  events.on(PageEvents.closed, () => bar.say("numeri è chiuso: premi un tasto per riaprire il menu."));
  return bar;
}
