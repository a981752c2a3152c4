import assert from "node:assert/strict";
import { test } from "node:test";

import { fileNameOf } from "./downloads.js";

test("a picture's file is named after its title, in plain letters and digits", () => {
  const cases = [
    ["L'albero dei fattori di 360", "albero-dei-fattori-di-360"],
    ["I divisori di 2095133040", "divisori-di-2095133040"],
    ["La successione del 3n+1 di 27", "successione-del-3n-1-di-27"],
    ["I resti della divisione di 1 per 63949", "resti-della-divisione-di-1-per-63949"],
    ["Le cifre di 22/7 dopo la virgola", "cifre-di-22-7-dopo-la-virgola"],
    ["Le differenze di due quadrati uguali a 15", "differenze-di-due-quadrati-uguali-a-15"],
    ["Lunghezza del periodo di 1/d, per d da 1 a 7", "lunghezza-del-periodo-di-1-d-per-d-da-1-a-7"],
    ["è là", "e-la"],
    ["", "disegno"],
  ];
  for (const [title, name] of cases) assert.equal(fileNameOf(title), name, title);
});
