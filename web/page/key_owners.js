// Whose a key pressed on the page is, decided from the key event alone: the
// program's (what the terminal would give it), the page's own, or the
// browser's. A call into the module cannot decide it: while the program
// sleeps, its answer comes too late, as a Promise.
export const Owner = Object.freeze({ program: "program", page: "page", browser: "browser" });

// Shift 1 + Ctrl 2 + Alt 4 + Meta 8: the index of the program's keys table.
export function modifiersIndex(event) {
  return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
         (event.metaKey ? 8 : 0);
}

// programKeys is the generated table (numeri-program-keys): for each set of
// modifiers, the program's keys by name with their PC codes.
export function createKeyOwners(programKeys) {
  const tables = programKeys.map((keys) => new Map(Object.entries(keys)));
  const pageKeys = [];
  const same = (event, key) => event.key === key.key && modifiersIndex(event) === modifiersIndex(key);
  return {
    // A key the page keeps for itself, by its name and modifiers (e.g.
    // { key: "F6", use() {...} }): it goes before the program's keys, so it
    // must be one that no program needs.
    addPageKey(key) {
      pageKeys.push(key);
    },
    // { owner, code } for the program's keys, { owner, use } for the page's.
    ownerOf(event) {
      // An input method's keys make text, which comes as input.
      if (event.isComposing || event.keyCode === 229) return { owner: Owner.browser };
      const pageKey = pageKeys.find((key) => same(event, key));
      if (pageKey) return { owner: Owner.page, use: pageKey.use };
      const code = tables[modifiersIndex(event)].get(event.key);
      return code === undefined ? { owner: Owner.browser } : { owner: Owner.program, code };
    },
    // The PC code of a key pressed alone, e.g. "Backspace", or undefined.
    codeOf(name) {
      return tables[0].get(name);
    },
  };
}
