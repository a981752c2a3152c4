// The page around the module: it draws the rows the web device sends, turns
// the page's key, paste and input events into the device's keys, wakes the
// program where it sleeps (waiting for a key, or between two frames of long
// output), blinks, fits the screen to the window, and runs the teacher's bar.
(function () {
  "use strict";

  var Rows = 25;
  var Columns = 80;
  var BlinkMilliseconds = 267;      // the PC's blink: about two a second
  var PaintWaitMilliseconds = 100;  // the longest wait for a paint
  var CellWidthEm = 1233 / 2048;    // the font's advance
  var CellHeightEm = 1.17;          // --riga in pagina.css

  var screen = document.getElementById("schermo");
  var rowsBox = document.getElementById("righe");
  var cursor = document.getElementById("cursore");
  var input = document.getElementById("tastiera");
  var bar = document.getElementById("barra");
  var programLabel = document.getElementById("programma");
  var notice = document.getElementById("avviso");

  var rows = [];
  var transcript = [];
  var program = "";
  var ready = false;
  var frames = 0;
  var firstKeyWait = null;  // when the program first waited for a key: the menu is up
  var lastKeyWait = null;

  function newRow() {
    var row = document.createElement("div");
    row.className = "riga";
    rowsBox.appendChild(row);
    return row;
  }
  for (var i = 0; i < Rows; i++) rows.push(newRow());

  // The program's one sleep at a time; a wake meant for an earlier one is dropped.
  var sleeper = null;
  var sleepNumber = 0;
  var sleepTimer = 0;

  function sleep(wakeUp, timeoutMs) {
    sleeper = wakeUp;
    var number = ++sleepNumber;
    if (timeoutMs >= 0) sleepTimer = setTimeout(function () { wakeSleep(number); }, timeoutMs);
    return number;
  }
  function wakeSleep(number) {
    if (number !== sleepNumber || sleeper === null) return;
    clearTimeout(sleepTimer);
    var wakeUp = sleeper;
    sleeper = null;
    wakeUp();
  }
  function wake() { wakeSleep(sleepNumber); }

  var afterYield = new MessageChannel();
  var yielded = 0;
  afterYield.port1.onmessage = function () { wakeSleep(yielded); };

  // Frames painted with something new in them, for the benchmark.
  var drawn = false;
  function countFrames() {
    if (drawn) frames++;
    drawn = false;
    requestAnimationFrame(countFrames);
  }
  requestAnimationFrame(countFrames);

  function rowText(row) { return rows[row].textContent.replace(/ +$/, ""); }

  // The rows that scrolled away or were cleared (lines that each end with a
  // line end), then the screen down to its last row with text.
  function transcriptText() {
    var last = Rows - 1;
    while (last >= 0 && rowText(last) === "") last--;
    var lines = [];
    for (var row = 0; row <= last; row++) lines.push(rowText(row) + "\n");
    return transcript.join("") + lines.join("");
  }

  function say(text) { notice.textContent = text; }

  var page = {
    drawRow: function (row, html) {
      rows[row - 1].innerHTML = html;
      drawn = true;
    },
    scroll: function (count) {
      for (var i = 0; i < count; i++) {
        rowsBox.removeChild(rows.shift());
        rows.push(newRow());
      }
    },
    // On the screen, so that the keys' input box follows the cursor too (an
    // input method shows its choices there).
    cursor: function (column, row, visible) {
      screen.style.setProperty("--colonna", String(column - 1));
      screen.style.setProperty("--riga-cursore", String(row - 1));
      cursor.hidden = !visible;
    },
    transcript: function (lines) { transcript.push(lines); },
    waitForKey: function (timeoutMs, wakeUp) {
      lastKeyWait = performance.now();
      if (firstKeyWait === null) firstKeyWait = lastKeyWait;
      sleep(wakeUp, timeoutMs);
    },
    // The program lets the page draw and take its events, and goes on at
    // once: the browser paints between two tasks when a frame is due.
    nextFrame: function (wakeUp) {
      var number = sleep(wakeUp, -1);
      yielded = number;
      afterYield.port2.postMessage(0);
    },
    // The program goes on once the page has painted what it drew (or after a
    // while, in a hidden tab, which paints nothing).
    afterPaint: function (wakeUp) {
      var number = sleep(wakeUp, PaintWaitMilliseconds);
      requestAnimationFrame(function () {
        yielded = number;
        afterYield.port2.postMessage(0);
      });
    },
    program: function (name) {
      program = name;
      programLabel.textContent = name || "numeri";
      document.title = name ? name + " · numeri" : "numeri";
      say("");
    },
    closed: function () { say("numeri è chiuso: premi un tasto per riaprire il menu."); },
    firstProgram: function () {
      try { return decodeURIComponent(location.hash.slice(1)); } catch (e) { return ""; }
    },
  };

  function hasSelection() {
    var selection = window.getSelection();
    return selection !== null && !selection.isCollapsed && screen.contains(selection.anchorNode);
  }

  function focusScreen() { input.focus({ preventScroll: true }); }

  function typeText(text) {
    if (!ready || text === "") return;
    Module.ccall("numeri_paste", null, ["string"], [text]);
    wake();
  }

  document.addEventListener("keydown", function (event) {
    if (!ready || (event.target !== input && event.target !== document.body)) return;
    if (event.isComposing || event.keyCode === 229) return;  // the text comes as input
    var copying = (event.ctrlKey || event.metaKey) && (event.key === "c" || event.key === "C");
    if (copying && hasSelection()) return;
    if (!pressKey(event.key, event)) return;
    event.preventDefault();
    if (event.target !== input) focusScreen();
    wake();
  });
  function pressKey(name, event) {
    return Module.ccall("numeri_key", "number",
        ["string", "number", "number", "number", "number"],
        [name, event.shiftKey, event.ctrlKey, event.altKey, event.metaKey]) !== 0;
  }

  // On-screen keyboards and input methods deliver text, not keys, and their
  // Backspace and Enter as edits of the text.
  var EditKeys = { deleteContentBackward: "Backspace", insertLineBreak: "Enter",
                   insertParagraph: "Enter" };
  input.addEventListener("beforeinput", function (event) {
    var name = EditKeys[event.inputType];
    if (!ready || name === undefined) return;
    event.preventDefault();
    pressKey(name, {});
    wake();
  });
  input.addEventListener("input", function () {
    var text = input.value;
    input.value = "";
    typeText(text);
  });
  document.addEventListener("paste", function (event) {
    var text = event.clipboardData ? event.clipboardData.getData("text/plain") : "";
    if (!text) return;
    event.preventDefault();
    typeText(text);
  });
  screen.addEventListener("mouseup", function () { if (!hasSelection()) focusScreen(); });
  screen.addEventListener("touchend", function () { focusScreen(); });

  setInterval(function () { screen.classList.toggle("spento"); }, BlinkMilliseconds);

  // Rows a whole number of pixels high, so that no row edge falls inside a
  // pixel where the next row's background would dim the box lines.
  function fit() {
    var width = window.innerWidth - 16;
    var height = window.innerHeight - bar.offsetHeight - 24;
    var rowHeight = Math.min(height / Rows, (width / (Columns * CellWidthEm)) * CellHeightEm);
    rowHeight = Math.max(8, Math.floor(rowHeight));
    screen.style.setProperty("--riga", rowHeight + "px");
    screen.style.fontSize = rowHeight / CellHeightEm + "px";
  }
  window.addEventListener("resize", fit);
  fit();

  // Another program after the #: start afresh with it.
  window.addEventListener("hashchange", function () { location.reload(); });

  function copyByCommand(text) {
    var area = document.createElement("textarea");
    area.value = text;
    document.body.appendChild(area);
    area.select();
    var copied = document.execCommand("copy");
    document.body.removeChild(area);
    focusScreen();
    return copied;
  }
  document.getElementById("copia").addEventListener("click", function () {
    var text = transcriptText();
    function done(copied) { say(copied ? "Testo copiato." : "Non è stato possibile copiare il testo."); }
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(text).then(function () { done(true); },
                                               function () { done(copyByCommand(text)); });
    } else {
      done(copyByCommand(text));
    }
  });
  document.getElementById("salva").addEventListener("click", function () {
    var link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([transcriptText()], { type: "text/plain;charset=utf-8" }));
    link.download = (program || "numeri") + ".txt";
    document.body.appendChild(link);
    link.click();
    document.body.removeChild(link);
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
  });

  window.Module = {
    numeriPage: page,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    onRuntimeInitialized: function () {
      ready = true;
      say("");
      focusScreen();
    },
    onAbort: function () { say("numeri si è fermato per un errore: ricarica la pagina."); },
  };

  // For the tests and the benchmark.
  window.numeriPagina = {
    transcriptText: transcriptText,
    frames: function () { return frames; },
    firstKeyWait: function () { return firstKeyWait; },
    lastKeyWait: function () { return lastKeyWait; },
    ready: function () { return ready; },
  };
})();
