// Whether the browser runs the module: it takes WebAssembly's 128-bit SIMD,
// which Chrome and Firefox have had since 2021 and Safari since 16.4. Asked
// of a module of one function that makes a v128 constant.
const simdProbe = new Uint8Array([
  0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, // the header
  0x01, 0x05, 0x01, 0x60, 0x00, 0x01, 0x7b, // a type: () -> v128
  0x03, 0x02, 0x01, 0x00, // one function of that type
  0x0a, 0x16, 0x01, 0x14, 0x00, 0xfd, 0x0c, ...new Array(16).fill(0), 0x0b, // v128.const 0
]);

export function runsTheModule(webAssembly = globalThis.WebAssembly) {
  return typeof webAssembly === "object" && webAssembly.validate(simdProbe);
}

// What the bar says when the module stops.
export function abortNotice(webAssembly = globalThis.WebAssembly) {
  return runsTheModule(webAssembly)
    ? "numeri si è fermato per un errore: ricarica la pagina."
    : "Questo browser è troppo vecchio per numeri: serve Chrome o Edge 91, Firefox 89, Safari 16.4 o una versione più recente.";
}
