// The size control, A− and A+ in the bar: the screen's rows and the text
// view's letters grow or shrink together, by steps, from the fitted size;
// the choice is kept for the next visit. The screen may then be larger than
// the window, which scrolls.
export const SizeSteps = [0.75, 1, 1.25, 1.5, 2, 2.5, 3];
const Kept = "numeri.grandezza";

// apply(scale) makes the screen and the text that size.
export function addSizeControls({ bar, storage, apply }) {
  const kept = Number(storage.get(Kept));
  let step = SizeSteps.includes(kept) ? SizeSteps.indexOf(kept) : SizeSteps.indexOf(1);

  function change(by) {
    step = Math.min(Math.max(step + by, 0), SizeSteps.length - 1);
    storage.set(Kept, String(SizeSteps[step]));
    apply(SizeSteps[step]);
    bar.say(`Grandezza ${Math.round(SizeSteps[step] * 100)}%.`);
  }
  bar.addButton({ id: "piu-piccolo", text: "A−", use: () => change(-1) })
     .setAttribute("aria-label", "A−, caratteri più piccoli");
  bar.addButton({ id: "piu-grande", text: "A+", use: () => change(+1) })
     .setAttribute("aria-label", "A+, caratteri più grandi");
  apply(SizeSteps[step]);
}
