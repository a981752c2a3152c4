// Copies a text to the clipboard: the asynchronous clipboard where the page
// may use it (a secure context), else the older copy command on a selection.
export function createClipboard({ window, document, navigator, afterCommand }) {
  function copyByCommand(text) {
    const area = document.createElement("textarea");
    area.value = text;
    document.body.appendChild(area);
    area.select();
    const copied = document.execCommand("copy");
    document.body.removeChild(area);
    afterCommand();
    return copied;
  }
  return {
    // Whether the text was copied.
    copy(text) {
      if (!navigator.clipboard || !window.isSecureContext) return Promise.resolve(copyByCommand(text));
      return navigator.clipboard.writeText(text).then(() => true, () => copyByCommand(text));
    },
  };
}
