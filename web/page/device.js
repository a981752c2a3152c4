// The page's calls into the module's device: keys and typed text, then a
// wake for the program if it sleeps on a key.
export function createDevice({ module, sleeper }) {
  let ready = false;
  return {
    ready: () => ready,
    start() {
      ready = true;
    },
    // A key by its KeyboardEvent name, with the modifiers of mods (an event
    // or anything with its ...Key flags).
    pressKey(name, mods) {
      return module.ccall("numeri_key", "number",
          ["string", "number", "number", "number", "number"],
          [name, mods.shiftKey ? 1 : 0, mods.ctrlKey ? 1 : 0, mods.altKey ? 1 : 0,
           mods.metaKey ? 1 : 0]) !== 0;
    },
    type(text) {
      if (!ready || text === "") return;
      module.ccall("numeri_paste", null, ["string"], [text]);
      sleeper.wake();
    },
    wake() {
      sleeper.wake();
    },
  };
}
