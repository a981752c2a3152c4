// The page's calls into the module's device: keys and typed text, in the
// order they came. The device's queue holds 256 keys; what it has no room for
// waits here until the program has taken some, so a paste of any length is
// typed whole. The break key goes at once and drops what waits.
import { PageEvents } from "./events.js";

export function createDevice({ module, sleeper, events, breakKeyCode }) {
  let ready = false;
  // In order: { code } for a key, { text, at } for typed text.
  const waiting = [];

  const decoder = new TextDecoder("utf-8");
  function keptPiece(which) {
    const at = module._numeri_transcript_piece(which);
    return decoder.decode(module.HEAPU8.subarray(at, at + module._numeri_transcript_piece_length(which)));
  }

  // A code as in the keys' table: a scan code as its negative.
  const offerKey = (code) => module._numeri_press(Math.abs(code), code < 0 ? 1 : 0) !== 0;
  const offerCharacter = (codePoint) => module._numeri_type(codePoint) !== 0;

  // Offers what waits, in order, until the device is full; wakes the program
  // if it took something.
  function offer() {
    let taken = false;
    while (waiting.length > 0) {
      const item = waiting[0];
      if (item.text === undefined) {
        if (!offerKey(item.code)) break;
        taken = true;
      } else {
        while (item.at < item.text.length) {
          const codePoint = item.text.codePointAt(item.at);
          if (!offerCharacter(codePoint)) break;
          item.at += codePoint > 0xffff ? 2 : 1;
          taken = true;
        }
        if (item.at < item.text.length) break;
      }
      waiting.shift();
    }
    if (taken) sleeper.wake();
  }

  return {
    ready: () => ready,
    start() {
      ready = true;
    },
    // A key by its code in the keys' table, and its name for the page's
    // listeners.
    press(code, name) {
      if (!ready) return;
      events.emit(PageEvents.typed, { key: name });
      if (code === breakKeyCode) {
        waiting.length = 0;
        offerKey(code);
        sleeper.wake();
        return;
      }
      waiting.push({ code });
      offer();
    },
    type(text) {
      if (!ready || text === "") return;
      events.emit(PageEvents.typed, { text });
      waiting.push({ text, at: 0 });
      offer();
    },
    // The program waits for a key: it may take what waits.
    offer,
    // The rows that left the screen, as the module keeps them: the session's
    // beginning, and its end in pieces; rowsLeftOut() were between them.
    keptRows() {
      if (!ready) return { beginning: "", end: [] };
      return { beginning: keptPiece(0), end: [keptPiece(1), keptPiece(2)] };
    },
    rowsLeftOut: () => (ready ? module._numeri_transcript_left_out() : 0),
  };
}
