// The picture of the last answer beside the screen (below it on a narrow
// window): the SVG the program's record drew, its text alternative under it,
// the value of the mark under the pointer or a finger, its data as a table on
// request, and the controls that save it. It comes with a program's first
// answer and goes when the program ends; a control in the bar hides every
// picture, remembered for the next visit.
import { fillTable } from "./data_table.js";
import { fileNameOf } from "./downloads.js";
import { PageEvents } from "./events.js";

// The session's pictures the printed page holds, the latest ones.
export const MostPicturesKept = 50;
const Kept = "numeri.disegni";
// Beside the screen on a window at least this wide, under the bar on a
// narrower one (pagina.css says the same).
export const WideMedia = "(min-width: 900px)";
const BesideGap = 12;  // #pagina's column gap in pagina.css
// A picture of many marks (divisori's 1600 cells) would take a frame tens of
// milliseconds to put in at once: its parts go in a slice at a time, each
// slice ending once it has taken this long.
export const SliceMilliseconds = 6;
const Part = '<g class="d-parte">';

// The picture as what goes in at once (the document without its parts) and
// its parts, top-level groups of class d-parte, in order; a picture of one
// part goes in whole.
export function pictureParts(svg) {
  const pieces = svg.split(Part);
  if (pieces.length <= 2) return { head: svg, parts: [] };
  const parts = pieces.slice(1).map((piece) => Part + piece);
  const last = parts.length - 1;
  parts[last] = parts[last].slice(0, parts[last].lastIndexOf("</svg>"));
  return { head: pieces[0] + "</svg>", parts };
}

// page: the element that says whether a picture is shown (con-disegni);
// layoutChanged: the screen fits again; afterUse: after a control, the keys
// go back to the program, as after the bar's. Returns the width the panel
// takes beside the screen, and the session's pictures for the printed page.
export function createPictures({ document, page, parts, events, bar, storage, wide, save, pngOf, now,
                                 later, layoutChanged, afterUse }) {
  const { panel, figure, caption, value, saveSvg, savePng, showData, data, scaleBox, logScale, enlarge } = parts;
  let hidden = storage.get(Kept) === "no";
  let longestSlice = 0;  // of the last picture
  let slices = 0;        // the frames it took
  let slicing = null;    // the parts still to put in
  let current = null;  // { svg, table, title, description }
  const session = [];

  function place() {
    panel.hidden = hidden || current === null;
    page.classList.toggle("con-disegni", !panel.hidden);
    layoutChanged();
  }

  function clear() {
    coming = null;
    slicing = null;
    current = null;
    figure.replaceChildren();
    caption.textContent = "";
    value.textContent = "";
    data.hidden = true;
    data.replaceChildren();
    place();
  }

  // Puts parts in until the slice has taken its time, laid out as they go,
  // then leaves the rest for later.
  function slice(svg, left) {
    const started = now();
    while (left.length > 0 && now() - started < SliceMilliseconds) {
      svg.insertAdjacentHTML("beforeend", left.shift());
      void figure.offsetHeight;
    }
    longestSlice = Math.max(longestSlice, now() - started);
    ++slices;
    if (left.length > 0) later(() => {
      if (slicing === left) slice(svg, left);
    });
  }

  function draw(drawing) {
    coming = null;
    const started = now();
    const { head, parts: rest } = pictureParts(drawing.picture);
    figure.innerHTML = head;
    const svg = figure.querySelector("svg");
    current = {
      svg: drawing.picture,
      table: drawing.table,
      title: svg.querySelector("title").textContent,
      description: svg.querySelector("desc").textContent,
    };
    caption.textContent = current.description;
    value.textContent = "";
    data.hidden = true;
    data.replaceChildren();
    showData.setAttribute("aria-expanded", "false");
    showData.textContent = "Mostra i dati";
    scaleBox.hidden = svg.querySelector(".d-scala-log") === null;
    logScale.checked = false;
    showWhole(false);
    place();
    // Laid out now, to be measured: what the picture costs the frame it comes in.
    void figure.offsetHeight;
    // A picture wider than the panel can be seen at its own size, scrolled.
    enlarge.hidden = svg.width.baseVal.value <= figure.clientWidth;
    longestSlice = now() - started;
    slices = 1;
    // The parts from the next frame on.
    slicing = rest;
    if (rest.length > 0) later(() => {
      if (slicing === rest) slice(svg, rest);
    });
  }

  // Drawn at the next frame: the program goes on to its question at once,
  // and the screen shows the answer first.
  let coming = null;
  events.on(PageEvents.answer, (facts, drawing) => {
    if (!drawing || !drawing.picture) return;
    // Every answer's picture goes on paper, also those that a quicker next
    // answer keeps off the panel.
    session.push(drawing.picture);
    if (session.length > MostPicturesKept) session.shift();
    coming = drawing;
    later(() => {
      if (coming === drawing) draw(drawing);
    });
  });
  // Each program starts without a picture; the menu has none.
  events.on(PageEvents.program, clear);

  // What a mark shows, under the pointer or where a finger touches.
  let touched = null;
  function point(event) {
    const mark = event.target.closest ? event.target.closest(".d-segno") : null;
    if (mark === touched) return;
    if (touched) touched.classList.remove("d-toccato");
    touched = mark;
    if (mark === null) return;
    mark.classList.add("d-toccato");
    value.textContent = mark.querySelector("title").textContent;
  }
  figure.addEventListener("pointermove", point);
  figure.addEventListener("pointerdown", point);

  function showWhole(on) {
    figure.classList.toggle("grande", on);
    enlarge.setAttribute("aria-pressed", String(on));
  }
  enlarge.addEventListener("click", () => {
    showWhole(!figure.classList.contains("grande"));
    afterUse();
  });

  logScale.addEventListener("change", () => {
    const svg = figure.querySelector("svg");
    svg.querySelector(".d-scala-lineare").setAttribute("display", logScale.checked ? "none" : "inline");
    svg.querySelector(".d-scala-log").setAttribute("display", logScale.checked ? "inline" : "none");
    afterUse();
  });
  // The table stays where the keys are: it is there to be read.
  showData.addEventListener("click", () => {
    if (data.hidden && data.childElementCount === 0) {
      const table = data.appendChild(document.createElement("table"));
      fillTable(document, table, "I dati: " + current.title, current.table);
    }
    data.hidden = !data.hidden;
    showData.setAttribute("aria-expanded", String(!data.hidden));
    showData.textContent = data.hidden ? "Mostra i dati" : "Nascondi i dati";
  });
  saveSvg.addEventListener("click", () => {
    save(new Blob([current.svg], { type: "image/svg+xml;charset=utf-8" }), fileNameOf(current.title) + ".svg");
    afterUse();
  });
  savePng.addEventListener("click", () => {
    const file = fileNameOf(current.title) + ".png";
    pngOf(current.svg).then((blob) => save(blob, file),
                           () => bar.say("Non è stato possibile fare il PNG del disegno."));
    afterUse();
  });

  const toggle = bar.addButton({
    id: "disegni-nascosti", text: "", accessKey: "g",
    use() {
      hidden = !hidden;
      storage.set(Kept, hidden ? "no" : "sì");
      label();
      place();
      bar.say(hidden ? "I disegni sono nascosti." : "I disegni si vedono di nuovo.");
    },
  });
  function label() {
    toggle.textContent = hidden ? "Mostra i disegni" : "Nascondi i disegni";
  }
  label();
  place();

  return {
    besideWidth: () => (panel.hidden || !wide.matches ? 0 : panel.offsetWidth + BesideGap),
    // Whether pictures are wanted ("Nascondi i disegni" not pressed).
    wanted: () => !hidden,
    // The session's pictures as SVG, oldest first, for the printed page.
    session: () => [...session],
    // For the tests and the benchmark: the frames the last picture took, the
    // longest a frame spent on it, and whether all of it is in.
    slices: () => slices,
    longestSlice: () => longestSlice,
    complete: () => coming === null && current !== null && (slicing === null || slicing.length === 0),
  };
}
