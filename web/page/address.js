// The page's address: #fattori starts that program, and #fattori=360 also
// types its values, each followed by Enter, as a worksheet's link does.

// { program, values } from the address's #, or no program when it has none
// or holds a broken escape.
export function parseLink(hash) {
  const link = hash.replace(/^#/, "");
  const equals = link.indexOf("=");
  const parts = equals < 0 ? [link] : [link.slice(0, equals), ...link.slice(equals + 1).split(",")];
  try {
    const [program, ...values] = parts.map(decodeURIComponent);
    return { program, values: values.filter((value) => value !== "") };
  } catch {
    return { program: "", values: [] };
  }
}

// The # of a program with its values; "" for the menu.
export function linkHash(program, values = []) {
  if (!program) return "";
  const typed = values.map(encodeURIComponent).join(",");
  return "#" + encodeURIComponent(program) + (typed ? "=" + typed : "");
}

// What a link types: its values, each followed by Enter.
export function typedValues(values) {
  return values.map((value) => value + "\n").join("");
}
