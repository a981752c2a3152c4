// The text alternative of periodo's second picture, from the lengths shown:
// lengths[d - 1] is the length of the period of 1/d.
export function describeLengths(lengths, typed) {
  const last = lengths.length;
  let longest = 1;
  let ending = 0;
  for (let d = 1; d <= last; d++) {
    if (lengths[d - 1] > lengths[longest - 1]) longest = d;
    if (lengths[d - 1] === 0) ending++;
  }
  const typedLength = lengths[typed - 1];
  const endings = ending === 1 ? "per 1 valore di d lo sviluppo finisce" : `per ${ending} valori di d lo sviluppo finisce`;
  return `La lunghezza del periodo di 1/d per ogni d da 1 a ${last}: ` +
    `la più lunga è ${lengths[longest - 1]}, per d = ${longest}; ${endings} (lunghezza 0). ` +
    (typedLength === 0 ? `Per d = ${typed} lo sviluppo finisce.` : `Per d = ${typed} il periodo è lungo ${typedLength}.`);
}
