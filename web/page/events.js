// The page's events: a module hears what happens elsewhere in the page
// without importing the module it happens in.
export const PageEvents = Object.freeze({
  // The module runs: keys reach the program from now on.
  ready: "ready",
  // (name) A program started from the menu; "" when the menu is back.
  program: "program",
  // The menu closed ("Esci" or the break key); a key opens it again.
  closed: "closed",
  // The program began to wait for a key.
  keyWait: "keyWait",
  // ({ key } or { text }) The page gave the program a key, by its
  // KeyboardEvent name, or typed text, in the order the program takes them.
  typed: "typed",
  // Rows of the screen were drawn afresh or scrolled.
  rowsDrawn: "rowsDrawn",
  // (facts, drawing) The program wrote an answer, which the screen shows:
  // its numbers and what each one is, as the program's record gives them,
  // and its picture ({ picture: SVG text, table: the picture's data as
  // JSON }; no picture for an answer the screen draws itself).
  answer: "answer",
});

const Names = new Set(Object.values(PageEvents));

function check(name) {
  if (!Names.has(name)) throw new Error(`no page event "${name}"`);
}

// A listener that fails is reported and the others still hear the event:
// one control's fault must not stop the keys or the screen.
export function createEvents(report = (error) => console.error(error)) {
  const listeners = new Map();
  return {
    on(name, listener) {
      check(name);
      if (!listeners.has(name)) listeners.set(name, []);
      listeners.get(name).push(listener);
    },
    emit(name, ...values) {
      check(name);
      for (const listener of listeners.get(name) || []) {
        try {
          listener(...values);
        } catch (error) {
          report(error);
        }
      }
    },
  };
}
