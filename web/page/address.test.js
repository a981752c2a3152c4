import assert from "node:assert/strict";
import { test } from "node:test";

import { linkHash, parseLink, typedValues } from "./address.js";

test("a link names its program and its values; a broken escape names none", () => {
  const cases = [
    ["", "", []],
    ["#", "", []],
    ["#fattori", "fattori", []],
    ["#fattori=", "fattori", []],
    ["#fattori=360", "fattori", ["360"]],
    ["#periodo=1,7", "periodo", ["1", "7"]],
    ["#periodo=1,,7", "periodo", ["1", "7"]],
    ["#fattori=1%2C5,%2436", "fattori", ["1,5", "$36"]],
    ["#%3Cnessuno%3E", "<nessuno>", []],
    ["#fattori=%E0%A4", "", []],
    ["#100%", "", []],
  ];
  for (const [hash, program, values] of cases) {
    assert.deepEqual(parseLink(hash), { program, values }, hash);
  }
});

test("a link made from values reads back as the same values", () => {
  for (const values of [[], ["360"], ["1", "7"], ["1,5", "a b", "è", "100%", "=2"]]) {
    const hash = linkHash("periodo", values);
    assert.deepEqual(parseLink(hash), { program: "periodo", values }, hash);
  }
  assert.equal(linkHash("periodo", ["1", "7"]), "#periodo=1,7");
  assert.equal(linkHash("", ["1"]), "");
});

test("a link types each value followed by Enter", () => {
  assert.equal(typedValues(["1", "7"]), "1\n7\n");
  assert.equal(typedValues([]), "");
});
