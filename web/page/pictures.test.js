import assert from "node:assert/strict";
import { test } from "node:test";

import { pictureParts } from "./pictures.js";

test("a picture of parts goes in as its document without them, then each part", () => {
  const svg = '<svg><title>t</title><g class="d-parte"><rect/></g><g class="d-parte"><g><text>1</text></g></g></svg>';
  assert.deepEqual(pictureParts(svg), {
    head: "<svg><title>t</title></svg>",
    parts: ['<g class="d-parte"><rect/></g>', '<g class="d-parte"><g><text>1</text></g></g>'],
  });
  // Without parts, or with one, the whole at once.
  for (const whole of ["<svg><rect/></svg>", '<svg><g class="d-parte"><rect/></g></svg>']) {
    assert.deepEqual(pictureParts(whole), { head: whole, parts: [] });
  }
});
