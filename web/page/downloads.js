// A file the page hands to the browser to save, under a name of its choosing.
export function saveFile(document, blob, name) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  document.body.removeChild(link);
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// A name for a file from a title: "L'albero dei fattori di 360" becomes
// "albero-dei-fattori-di-360", without accents, apostrophes or spaces.
export function fileNameOf(title) {
  const name = title.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase()
    .replace(/^(l|il|lo|la|i|gli|le)\b'?\s*/, "").replace(/[^a-z0-9]+/g, "-").replace(/^-|-$/g, "");
  return name || "disegno";
}
