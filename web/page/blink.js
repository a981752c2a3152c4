// One toggle on the screen blinks every blinking cell and the cursor together.
export const BlinkMilliseconds = 267; // the PC's blink: about two a second

export function startBlinking(screen, timers = globalThis) {
  timers.setInterval(() => screen.classList.toggle("spento"), BlinkMilliseconds);
}
