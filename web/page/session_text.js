// The bar's controls for the session's text: copy it, or save it as a file
// named after the program.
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
      const link = document.createElement("a");
      // From the pieces as they are: a long session is never one huge string.
      link.href = URL.createObjectURL(new Blob(transcript.parts(), { type: "text/plain;charset=utf-8" }));
      link.download = (program || "numeri") + ".txt";
      document.body.appendChild(link);
      link.click();
      document.body.removeChild(link);
      setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    },
  });
}
