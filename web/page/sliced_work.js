// Work done a slice at a time, each within a budget of the frame, so that
// the page draws and takes keys between slices: the period lengths of
// thousands of denominators come from the module while the program waits.

// The values of f(1), f(2), ... kept as they are worked out: asking for
// more goes on from the first unknown one.
export function createKnownValues(f) {
  const values = [];
  return {
    count: () => values.length,
    // Works out values up to f(last) while now() is before deadline;
    // whether they are all known.
    fill(last, now, deadline) {
      while (values.length < last && now() < deadline) values.push(f(values.length + 1));
      return values.length >= last;
    },
    // f(1) .. f(last), of those known.
    upTo: (last) => values.slice(0, last),
  };
}

// Calls slice(deadline) again later until it returns true; each call has
// budget milliseconds. stop() ends it.
export function runInSlices({ slice, now, later, budget }) {
  let stopped = false;
  function next() {
    if (stopped) return;
    if (!slice(now() + budget)) later(next);
  }
  later(next);
  return {
    stop() {
      stopped = true;
    },
  };
}
