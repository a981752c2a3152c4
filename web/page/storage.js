// The page's choices kept for the next visit where the browser allows it:
// localStorage may be missing, or throw (a page opened from file:// in some
// browsers, storage turned off). Without it a choice lasts for the visit.
export function createStorage(window) {
  let store = null;
  try {
    store = window.localStorage || null;
  } catch {
    store = null;
  }
  return {
    // The value kept under name, or null.
    get(name) {
      try {
        return store ? store.getItem(name) : null;
      } catch {
        return null;
      }
    },
    set(name, value) {
      try {
        if (store) store.setItem(name, value);
      } catch {
        // Kept for this visit only.
      }
    },
  };
}
