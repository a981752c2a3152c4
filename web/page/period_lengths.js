// periodo's second picture, below the ring of remainders: the length of the
// period of 1/d for every d up to the denominator typed, the typed one
// marked. The lengths come from the module (periodo's own walks) a slice at
// a time between the program's key waits, so the chart fills in while the
// page answers keys; drawn with uPlot, which zooms (drag across it) and
// shows the value under the pointer.
import uPlot from "uplot";

import { fileNameOf } from "./downloads.js";
import { describeLengths } from "./lengths_text.js";
import { PageEvents } from "./events.js";
import { createKnownValues, runInSlices } from "./sliced_work.js";

export const SliceMilliseconds = 8;
const plain = (u, values) => values.map((value) => String(value));
// The chart is drawn again at most this often while it fills in.
const DrawMilliseconds = 250;


// A few points drawn as large as a handful of thousands would hide each other.
function pointSize(count) {
  return count <= 100 ? 7 : count <= 2000 ? 4 : 3;
}

// lengthOf(d): the module's length of the period of 1/d; shown(): whether
// pictures are wanted, for no work to be done for a picture nobody sees;
// observeSize(element, listener): listener() after each change of the
// element's size (a scroll bar that comes to the panel narrows the chart).
export function addPeriodLengths({ parts, events, lengthOf, shown, save, now, later, afterUse, observeSize }) {
  const { box, chart, caption, saveButton } = parts;
  const known = createKnownValues(lengthOf);
  let plot = null;
  let run = null;
  let typed = 0;
  let title = "";

  function data() {
    const lengths = known.upTo(typed);
    const xs = lengths.map((_, i) => i + 1);
    const marked = lengths.map((length, i) => (i + 1 === typed ? length : null));
    return [xs, lengths, marked];
  }

  function size() {
    const width = Math.max(240, box.clientWidth - 8);
    return { width, height: Math.round(width * 0.6) };
  }
  observeSize(box, () => {
    if (plot !== null && plot.width !== size().width) plot.setSize(size());
  });

  function makePlot() {
    const points = pointSize(typed);
    // A little room beyond the first and the last d, below 0 and above the
    // longest period, so that no point is cut by the chart's edge.
    const margin = (min, max) => [min - (max - min + 1) * 0.06, max + (max - min + 1) * 0.06];
    return new uPlot({
      ...size(),
      title,
      scales: { x: { time: false, range: (u, min, max) => margin(min, max) },
                y: { range: (u, min, max) => margin(0, Math.max(max, 1)) } },
      // Numbers as the dialogue writes them, without separators.
      axes: [{ label: "denominatore d", stroke: "#aaaaaa", grid: { stroke: "#333333" }, values: plain },
             { label: "lunghezza del periodo", stroke: "#aaaaaa", grid: { stroke: "#333333" }, size: 60,
               values: plain }],
      cursor: { points: { size: 8 } },
      legend: { live: true },
      series: [
        { label: "d", value: (u, v) => (v === null || v === undefined ? "" : String(v)) },
        // Points only: thousands of them, drawn as one path.
        { label: "periodo di 1/d", stroke: "#5555ff", fill: "#5555ff", width: 0,
          paths: uPlot.paths.points(), points: { show: false, size: points, width: 0 } },
        { label: "il d scritto", stroke: "#ffff55", fill: "#ffff55", width: 0,
          paths: uPlot.paths.points(), points: { show: false, size: points + 7, width: 0 } },
      ],
    }, data(), chart);
  }

  let lastDrawn = 0;
  function draw(done) {
    if (!done && now() - lastDrawn < DrawMilliseconds) return;
    lastDrawn = now();
    if (plot === null) plot = makePlot();
    else plot.setData(data());
    caption.textContent = done ? describeLengths(known.upTo(typed), typed)
                               : `Sto calcolando le lunghezze: fino a d = ${known.count()} di ${typed}…`;
  }

  function stop() {
    if (run) run.stop();
    run = null;
    if (plot) plot.destroy();
    plot = null;
    box.hidden = true;
  }

  events.on(PageEvents.program, stop);
  events.on(PageEvents.answer, (facts) => {
    if (facts.program !== "periodo") return;
    stop();
    if (!shown()) return;
    typed = facts.d;
    title = `Lunghezza del periodo di 1/d, per d da 1 a ${typed}`;
    box.hidden = false;
    run = runInSlices({
      slice(deadline) {
        const done = known.fill(typed, now, deadline);
        draw(done);
        return done;
      },
      now, later, budget: SliceMilliseconds,
    });
  });
  saveButton.addEventListener("click", () => {
    if (plot === null) return;
    plot.ctx.canvas.toBlob((blob) => save(blob, fileNameOf(title) + ".png"), "image/png");
    afterUse();
  });
  return {
    // For the tests: how many lengths are known.
    known: () => known.count(),
  };
}
