// The program's one sleep at a time: it sleeps until the page wakes it (a
// key, a frame, a timeout). A wake meant for an earlier sleep is dropped.
export function createSleeper(timers = globalThis) {
  let wakeUp = null;
  let number = 0;
  let timer = 0;

  function wakeSleep(which) {
    if (which !== number || wakeUp === null) return;
    timers.clearTimeout(timer);
    const resume = wakeUp;
    wakeUp = null;
    resume();
  }

  return {
    // Sleeps until woken or, when timeoutMs >= 0, until it has passed; the
    // sleep's number wakes it alone.
    sleep(resume, timeoutMs) {
      wakeUp = resume;
      const which = ++number;
      if (timeoutMs >= 0) timer = timers.setTimeout(() => wakeSleep(which), timeoutMs);
      return which;
    },
    wakeSleep,
    wake() {
      wakeSleep(number);
    },
  };
}
