// Text that reaches the page as text: a paste, an on-screen keyboard, an
// input method.

// On-screen keyboards and input methods deliver their Backspace and Enter as
// edits of the text.
const EditKeys = new Map([
  ["deleteContentBackward", "Backspace"],
  ["insertLineBreak", "Enter"],
  ["insertParagraph", "Enter"],
]);

export function listenToTyping({ document, input, owners, device }) {
  input.addEventListener("beforeinput", (event) => {
    const name = EditKeys.get(event.inputType);
    if (!device.ready() || name === undefined) return;
    event.preventDefault();
    device.press(owners.codeOf(name), name);
  });
  input.addEventListener("input", () => {
    const text = input.value;
    input.value = "";
    device.type(text);
  });
  document.addEventListener("paste", (event) => {
    const text = event.clipboardData ? event.clipboardData.getData("text/plain") : "";
    if (!text) return;
    event.preventDefault();
    device.type(text);
  });
}
