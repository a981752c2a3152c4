// The page's address: the program named after the # starts first.

// The name after the #, or "" when there is none or it is not a valid escape.
export function programInHash(hash) {
  try {
    return decodeURIComponent(hash.slice(1));
  } catch {
    return "";
  }
}

// Another program after the #: start afresh with it.
export function reloadOnNewHash(window) {
  window.addEventListener("hashchange", () => window.location.reload());
}
