// The author's lines of the framed screens, from the site's settings file
// (impostazioni.js, beside index.html: a script, since a page opened from
// file:// may run a script next to it but not fetch a file). The module reads
// them from its environment, as the terminal edition does.

// The environment's names, as the build settings call the lines.
export const AuthorVariables = ["NUMERI_AUTHOR_SIGNATURE", "NUMERI_AUTHOR_CONTACT_1",
                                "NUMERI_AUTHOR_CONTACT_2", "NUMERI_AUTHOR_CONTACT_3"];

const isText = (value) => typeof value === "string";

// A variable's value is bytes, one to a character of the string the module
// copies: a text goes in as its UTF-8 bytes.
const utf8Bytes = (text) => String.fromCharCode(...new TextEncoder().encode(text));

// The variables the settings set, as UTF-8 bytes:
// { firma: "…", contatti: ["…", "…", "…"] },
// either part may be left out, and fewer contact lines leave the others as
// built. Anything else, or settings that are not an object, set nothing, so
// that the built lines stand; why is told in `warn`.
export function authorEnvironment(settings, warn = () => {}) {
  if (settings === undefined) return {};
  const malformed = (why) => {
    warn("impostazioni.js: " + why + "; restano le righe predefinite.");
    return {};
  };
  if (settings === null || typeof settings !== "object" || Array.isArray(settings)) {
    return malformed("numeriImpostazioni deve essere un oggetto { firma, contatti }");
  }
  const { firma, contatti } = settings;
  if (firma !== undefined && !isText(firma)) return malformed("la firma deve essere un testo");
  if (contatti !== undefined && !(Array.isArray(contatti) && contatti.length <= 3 && contatti.every(isText))) {
    return malformed("i contatti devono essere al più tre testi");
  }
  const environment = {};
  if (firma !== undefined) environment[AuthorVariables[0]] = utf8Bytes(firma);
  (contatti ?? []).forEach((line, i) => { environment[AuthorVariables[i + 1]] = utf8Bytes(line); });
  return environment;
}
