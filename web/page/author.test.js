import assert from "node:assert/strict";
import { test } from "node:test";

import { authorEnvironment } from "./author.js";

test("the settings set the lines they name, and only those", () => {
  assert.deepEqual(authorEnvironment(undefined), {});
  assert.deepEqual(authorEnvironment({}), {});
  assert.deepEqual(authorEnvironment({ firma: "Prof. Rossi" }), { NUMERI_AUTHOR_SIGNATURE: "Prof. Rossi" });
  // The module takes each character of a value as a byte: a text goes in as UTF-8.
  assert.deepEqual(
    authorEnvironment({ firma: "", contatti: ["Classe 2ª B", "Scuola media G. Verdi"] }),
    { NUMERI_AUTHOR_SIGNATURE: "", NUMERI_AUTHOR_CONTACT_1: "Classe 2\u00C2\u00AA B",
      NUMERI_AUTHOR_CONTACT_2: "Scuola media G. Verdi" });
});

test("malformed settings set nothing and say why", () => {
  const cases = [null, "Prof. Rossi", ["a"], { firma: 3 }, { contatti: "a" },
                 { contatti: ["a", "b", "c", "d"] }, { firma: "a", contatti: ["b", null] }];
  for (const settings of cases) {
    const warnings = [];
    assert.deepEqual(authorEnvironment(settings, (why) => warnings.push(why)), {}, JSON.stringify(settings));
    assert.equal(warnings.length, 1);
    assert.match(warnings[0], /^impostazioni\.js: .*restano le righe predefinite\.$/);
  }
});
