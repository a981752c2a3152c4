// The bar's "Copia il link": the page's address with the running program and
// the answers typed to it so far, for a worksheet.
import { linkHash } from "./address.js";

export function addLinkControl({ window, bar, clipboard, state, answers }) {
  bar.addButton({
    id: "link", text: "Copia il link", accessKey: "l",
    use() {
      const { location } = window;
      const link = location.href.replace(/#.*$/, "") + linkHash(state.running(), answers.values());
      clipboard.copy(link).then((copied) => {
        bar.say(copied ? "Link copiato." : "Non è stato possibile copiare il link.");
      });
    },
  });
}
