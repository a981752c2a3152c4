// The printed page: the session's text, then its pictures with their text
// alternatives; the bar and the screen stay off paper.
export function preparePrinting({ window, document, sheet, transcript, pictures }) {
  window.addEventListener("beforeprint", () => {
    const text = document.createElement("pre");
    text.textContent = transcript.text();
    const figures = pictures.session().map((svg) => {
      const figure = document.createElement("figure");
      figure.innerHTML = svg;
      const caption = figure.appendChild(document.createElement("figcaption"));
      caption.textContent = figure.querySelector("desc").textContent;
      return figure;
    });
    sheet.replaceChildren(text, ...figures);
  });
  window.addEventListener("afterprint", () => sheet.replaceChildren());
}
