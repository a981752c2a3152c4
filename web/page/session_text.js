// The bar's controls for the session's text: copy it, or save it as a file
// named after the program.
import { saveFile } from "./downloads.js";
import { PageEvents } from "./events.js";

export function addSessionTextControls({ document, bar, transcript, clipboard, events }) {
  let program = "";
  events.on(PageEvents.program, (name) => {
    program = name;
  });

  bar.addButton({
    id: "copia", text: "Copia il testo", accessKey: "c",
    use() {
      clipboard.copy(transcript.text()).then((copied) => {
        bar.say(copied ? "Testo copiato." : "Non è stato possibile copiare il testo.");
      });
    },
  });
  bar.addButton({
    id: "salva", text: "Salva il testo", accessKey: "s",
    use() {
      // From the pieces as they are: a long session is never one huge string.
      saveFile(document, new Blob(transcript.parts(), { type: "text/plain;charset=utf-8" }),
               (program || "numeri") + ".txt");
    },
  });
}
