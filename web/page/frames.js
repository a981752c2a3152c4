// The program's yields during long output, and the frames painted.
import { PageEvents } from "./events.js";

// The longest wait for a paint: a hidden tab paints nothing.
export const PaintWaitMilliseconds = 100;

export function createFrames({ sleeper, events, requestAnimationFrame, channel }) {
  // A message posted to itself runs after the browser's pending work: the
  // browser paints between two tasks when a frame is due.
  let yielded = 0;
  channel.port1.onmessage = () => sleeper.wakeSleep(yielded);
  function wakeAfterTask(which) {
    yielded = which;
    channel.port2.postMessage(0);
  }

  // Frames painted with something new in them, for the benchmark.
  let frames = 0;
  let drawn = false;
  events.on(PageEvents.rowsDrawn, () => {
    drawn = true;
  });
  function count() {
    if (drawn) frames++;
    drawn = false;
    requestAnimationFrame(count);
  }
  requestAnimationFrame(count);

  return {
    // The program lets the page draw and take its events, and goes on at once.
    nextFrame(resume) {
      wakeAfterTask(sleeper.sleep(resume, -1));
    },
    // The program goes on once the page has painted what it drew.
    afterPaint(resume) {
      const which = sleeper.sleep(resume, PaintWaitMilliseconds);
      requestAnimationFrame(() => wakeAfterTask(which));
    },
    frames: () => frames,
  };
}
