// The page around the module: builds the page's modules on its elements and
// hands the module the calls its device makes (Module.numeriPage).
import { BreakKeyCode, ProgramKeys } from "numeri-program-keys";

import { parseLink } from "./address.js";
import { createAnswers } from "./answers.js";
import { authorEnvironment } from "./author.js";
import { createBar } from "./bar.js";
import { addBlinkControl } from "./blink.js";
import { createClipboard } from "./clipboard.js";
import { createDevice } from "./device.js";
import { saveFile } from "./downloads.js";
import { createEvents, PageEvents } from "./events.js";
import { fitToWindow } from "./fit.js";
import { createFocus } from "./focus.js";
import { createFrames } from "./frames.js";
import { followProgramsInHistory } from "./history.js";
import { createKeyOwners } from "./key_owners.js";
import { createKeypad, NarrowMedia } from "./keypad.js";
import { listenToKeys } from "./keys.js";
import { createLauncher } from "./launcher.js";
import { addLinkControl } from "./link_control.js";
import { offerOffline } from "./offline.js";
import { addPeriodLengths } from "./period_lengths.js";
import { pngOf } from "./picture_png.js";
import { createPictures, WideMedia } from "./pictures.js";
import { preparePrinting } from "./print_session.js";
import { createProgramState } from "./program_state.js";
import { createScreen } from "./screen.js";
import { addScreenKeys } from "./screen_keys.js";
import { addSessionTextControls } from "./session_text.js";
import { createSleeper } from "./sleeper.js";
import { createStorage } from "./storage.js";
import { addSizeControls } from "./text_size.js";
import { addTextView } from "./text_view.js";
import { followProgramInTitle } from "./title.js";
import { createTranscript } from "./transcript.js";
import { listenToTyping } from "./typing.js";
import { createVoice } from "./voice.js";
import { abortNotice } from "./wasm_support.js";

const element = (id) => document.getElementById(id);
const screenBox = element("schermo");
const input = element("tastiera");

const numeriModule = {};
const events = createEvents();
const state = createProgramState(events);
const sleeper = createSleeper();
const screen = createScreen({ document, rowsBox: element("righe"), cursor: element("cursore"),
                              followers: [element("cursore"), input], events });
const frames = createFrames({ sleeper, events, requestAnimationFrame: (f) => requestAnimationFrame(f),
                              channel: new MessageChannel() });
const focus = createFocus({ window, screen: screenBox, input });
const owners = createKeyOwners(ProgramKeys);
const device = createDevice({ module: numeriModule, sleeper, events, breakKeyCode: BreakKeyCode });
const transcript = createTranscript(screen, device);
const answers = createAnswers(events);
const storage = createStorage(window);
const voice = createVoice({ document, region: element("voce") });
const launcher = createLauncher({ events, device, owners, screen, state });
const bar = createBar({ document, label: element("programma"), controls: element("comandi"),
                        notice: element("avviso"), events, afterUse: focus.toScreen });
const clipboard = createClipboard({ window, document, navigator, afterCommand: focus.toScreen });

addSessionTextControls({ document, bar, transcript, clipboard, events });
addLinkControl({ window, bar, clipboard, state, answers });
followProgramInTitle(document, events);
listenToKeys({ document, input, owners, device, focus, breakKeyCode: BreakKeyCode });
listenToTyping({ document, input, owners, device });
followProgramsInHistory({ window, events, state, start: launcher.start,
                          stop: () => device.press(BreakKeyCode, "c") });
offerOffline({ window, document, navigator, bar });
addScreenKeys({ owners, bar, barBox: element("barra"), focus, screen, voice,
                firstControl: () => element("barra").querySelector("button, a[href]") });
addBlinkControl({ screen: screenBox, bar, events, storage,
                  reducedMotion: window.matchMedia("(prefers-reduced-motion: reduce)").matches });
// The screen fits again when the text view comes or goes, or the size changes.
let fit = null;
let size = 1;
const textView = addTextView({ page: element("pagina"), view: element("testo"), bar, events, transcript,
                               storage, narrow: window.matchMedia(NarrowMedia), focus,
                               onToggle: () => fit() });
addSizeControls({
  bar, storage,
  apply(scale) {
    size = scale;
    element("pagina").style.setProperty("--scala", String(scale));
    if (fit) fit();
  },
});
// The picture of each answer, beside the screen or under the bar.
const save = (blob, name) => saveFile(document, blob, name);
const pictures = createPictures({
  document, page: element("pagina"), events, bar, storage, wide: window.matchMedia(WideMedia), save,
  parts: { panel: element("disegni"), figure: element("figura"), caption: element("didascalia"),
           value: element("valore"), saveSvg: element("salva-svg"), savePng: element("salva-png"),
           showData: element("mostra-dati"), data: element("dati"), scaleBox: element("scala"),
           logScale: element("scala-log"), enlarge: element("ingrandisci") },
  pngOf: (svg) => pngOf({ document, Image, svg }),
  now: () => performance.now(),
  later: (f) => requestAnimationFrame(f),
  layoutChanged: () => fit && fit(),
  afterUse: focus.toScreen,
});
const periodLengths = addPeriodLengths({
  events, save, parts: { box: element("lunghezze"), chart: element("grafico"),
                         caption: element("didascalia-lunghezze"), saveButton: element("salva-lunghezze") },
  lengthOf: (d) => numeriModule._numeri_period_length(d),
  shown: pictures.wanted,
  now: () => performance.now(),
  later: (f) => setTimeout(f, 0),
  afterUse: focus.toScreen,
  observeSize: (target, listener) => new ResizeObserver(listener).observe(target),
});
preparePrinting({ window, document, sheet: element("stampa"), transcript, pictures });
const keypadBox = element("tastierino");
fit = fitToWindow({ window, document, screen: screenBox, below: [element("barra"), keypadBox],
                   besideWidth: () => textView.besideWidth() + pictures.besideWidth(), scale: () => size });
createKeypad({ document, window, box: keypadBox, typing: input, owners, device, bar,
               onToggle: () => fit() });

// A tap on a menu line starts its program.
screenBox.addEventListener("pointerup", (event) => {
  if (event.pointerType === "mouse") return;
  const cell = screen.cellAt(event.clientX, event.clientY);
  if (cell !== null) launcher.tap(cell.column, cell.row);
});

// When the program first waited for a key (the menu is up) and last did, for
// the tests and the benchmark.
let firstKeyWait = null;
let lastKeyWait = null;
events.on(PageEvents.keyWait, () => {
  lastKeyWait = performance.now();
  if (firstKeyWait === null) firstKeyWait = lastKeyWait;
});
events.on(PageEvents.keyWait, device.offer);

const firstLink = parseLink(location.hash);
launcher.expect(firstLink);

// What the module's device calls.
const page = {
  drawRow: screen.drawRow,
  scroll: screen.scroll,
  cursor: screen.cursor,
  // The wait begins before the page hears of it, so that keys waiting in
  // the page wake it.
  waitForKey(timeoutMs, wakeUp) {
    sleeper.sleep(wakeUp, timeoutMs);
    events.emit(PageEvents.keyWait);
  },
  nextFrame: frames.nextFrame,
  afterPaint: frames.afterPaint,
  program: (name) => events.emit(PageEvents.program, name),
  closed: () => events.emit(PageEvents.closed),
  answer: (json, picture, table) => events.emit(PageEvents.answer, JSON.parse(json), { picture, table }),
  announce: voice.say,
  firstProgram: () => firstLink.program,
};

window.Module = Object.assign(numeriModule, {
  numeriPage: page,
  // The settings file, run before this script, sets the author's lines.
  preRun: [() => Object.assign(numeriModule.ENV,
                               authorEnvironment(window.numeriImpostazioni, (why) => console.warn(why)))],
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  onRuntimeInitialized() {
    device.start();
    bar.say("");
    focus.toScreen();
    events.emit(PageEvents.ready);
  },
  onAbort: () => bar.say(abortNotice()),
});

// For the tests and the benchmark.
window.numeriPagina = {
  transcriptText: transcript.text,
  transcriptLeftOut: transcript.leftOut,
  frames: frames.frames,
  firstKeyWait: () => firstKeyWait,
  lastKeyWait: () => lastKeyWait,
  ready: device.ready,
  // listener(facts, drawing) for each answer from now on.
  onAnswer: (listener) => events.on(PageEvents.answer, listener),
  pictureSlices: pictures.slices,
  pictureLongestSlice: pictures.longestSlice,
  pictureComplete: pictures.complete,
  periodLengthsKnown: periodLengths.known,
};
