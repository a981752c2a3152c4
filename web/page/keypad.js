// The keypad under the screen, for phones and tablets: the keys a program
// asks for, typed into it without the system's keyboard. It shows by itself
// on a touch or narrow screen, and by the bar's "Tastierino" anywhere.
export const KeypadKeys = [
  ..."1234567890".split("").map((digit) => ({ text: digit, key: digit })),
  { text: "−", key: "-", label: "Meno" },
  { text: "$", key: "$", label: "Dollaro" },
  { text: "⌫", key: "Backspace", label: "Cancella" },
  { text: "Esc", key: "Escape", label: "Esc" },
  { text: "s", key: "s", label: "s, sì" },
  { text: "n", key: "n", label: "n, no" },
  { text: "←", key: "ArrowLeft", label: "Freccia a sinistra" },
  { text: "↑", key: "ArrowUp", label: "Freccia su" },
  { text: "↓", key: "ArrowDown", label: "Freccia giù" },
  { text: "→", key: "ArrowRight", label: "Freccia a destra" },
  { text: "Invio", key: "Enter" },
];

// A narrow window (a phone, or a large zoom), as pagina.css knows it too.
export const NarrowMedia = "(max-width: 40rem)";
// Where the keypad shows by itself: a finger for a pointer, or a narrow window.
export const TouchMedia = `(pointer: coarse), ${NarrowMedia}`;

export function createKeypad({ document, window, box, typing, owners, device, bar, onToggle }) {
  for (const { text, key, label } of KeypadKeys) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = text;
    if (label) button.setAttribute("aria-label", label);
    button.dataset.key = key;
    // The keyboard's focus stays where it is: a focus on the keys' box would
    // bring up the system's keyboard.
    button.addEventListener("pointerdown", (event) => event.preventDefault());
    button.addEventListener("click", () => device.press(owners.codeOf(key), key));
    box.appendChild(button);
  }

  const touch = window.matchMedia(TouchMedia);
  let shown = touch.matches;
  const toggle = bar.addButton({
    id: "tastierino-mostra", text: "Tastierino",
    use() {
      shown = !shown;
      render();
    },
  });
  function render() {
    box.hidden = !shown;
    // A tap on the screen focuses the typing box: with the keypad there, the
    // system's keyboard must not come up over it.
    if (shown) typing.setAttribute("inputmode", "none");
    else typing.removeAttribute("inputmode");
    document.documentElement.classList.toggle("tocco", touch.matches);
    toggle.setAttribute("aria-pressed", String(shown));
    onToggle();
  }
  touch.addEventListener("change", () => {
    shown = touch.matches;
    render();
  });
  render();
}
