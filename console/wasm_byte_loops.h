// The byte loops of long output sixteen bytes a step with WebAssembly's
// 128-bit SIMD, for the browser edition: clang's vectorizer leaves them a byte
// at a time there (a cell is two bytes, and WebAssembly lacks the interleaving
// loads and stores it looks for; a count of each digit is a scatter), where
// GCC widens the plain loops natively. Each caller's plain loop does the rest.
#pragma once

#if defined(__wasm_simd128__)

#include <wasm_simd128.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace numeri::wasm {

// Writes count / 16 * 16 cells of chars in attribute; returns how many.
inline std::size_t putCells(const char* chars, std::size_t count, std::uint8_t attribute,
                            std::uint8_t* cells) {
  const v128_t colour = wasm_i8x16_splat(static_cast<std::int8_t>(attribute));
  std::size_t done = 0;
  for (; done + 16 <= count; done += 16) {
    const v128_t text = wasm_v128_load(chars + done);
    // Each lane of colour holds the attribute: taken in turn, the lanes make
    // the plain interleaving pattern, which V8 turns into one unpack.
    wasm_v128_store(cells + 2 * done, wasm_i8x16_shuffle(text, colour, 0, 16, 1, 17, 2, 18, 3, 19,
                                                         4, 20, 5, 21, 6, 22, 7, 23));
    wasm_v128_store(cells + 2 * done + 16, wasm_i8x16_shuffle(text, colour, 8, 24, 9, 25, 10, 26, 11,
                                                              27, 12, 28, 13, 29, 14, 30, 15, 31));
  }
  return done;
}

// Copies count bytes, at least 16, sixteen a step, the last step overlapping
// the one before: there a copy of more than a few bytes, of a fixed size too,
// is a call into the engine, and rows are copied as each leaves the screen.
inline void copyBytes(const char* from, std::size_t count, char* to) {
  for (std::size_t done = 0; done + 16 < count; done += 16) wasm_v128_store(to + done, wasm_v128_load(from + done));
  wasm_v128_store(to + count - 16, wasm_v128_load(from + count - 16));
}

// Fills 8 * blocks cells with one character in one attribute.
inline void fillCells(std::uint8_t ch, std::uint8_t attribute, std::size_t blocks, std::uint8_t* cells) {
  const v128_t cell = wasm_i16x8_splat(static_cast<std::int16_t>(ch | attribute << 8));
  for (std::size_t i = 0; i < blocks; ++i) wasm_v128_store(cells + 16 * i, cell);
}

// Copies the characters of 16 * blocks cells to out; whether all of them
// are printable ASCII (0x20..0x7E).
inline bool copyPrintableAscii(const std::uint8_t* cells, std::size_t blocks, char* out) {
  v128_t unusual = wasm_i8x16_splat(0);
  for (std::size_t i = 0; i < blocks; ++i) {
    const v128_t chars = wasm_i8x16_shuffle(wasm_v128_load(cells + 32 * i), wasm_v128_load(cells + 32 * i + 16),
                                            0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
    wasm_v128_store(out + 16 * i, chars);
    const v128_t fromBlank = wasm_i8x16_sub(chars, wasm_i8x16_splat(0x20));
    unusual = wasm_v128_or(unusual, wasm_u8x16_ge(fromBlank, wasm_i8x16_splat(0x7F - 0x20)));
  }
  return !wasm_v128_any_true(unusual);
}

// Adds to counts[v] how often the digit '0' + v occurs in the first
// size / 16 * 16 of digits; returns how many were counted.
inline std::size_t countDigits(std::string_view digits, std::array<std::int32_t, 10>& counts) {
  // Each digit becomes, through a table, 1 or 16 in one of five byte lanes,
  // a pair of digits to each lane's halves: five lookups a step where a
  // comparison with each digit took ten, and few enough lanes to stay in
  // registers. A half counts up to 15 steps, then goes into 32-bit sums.
  const v128_t zero = wasm_i8x16_splat('0');
  const v128_t tables[5] = {
      wasm_i8x16_make(1, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      wasm_i8x16_make(0, 0, 1, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      wasm_i8x16_make(0, 0, 0, 0, 1, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      wasm_i8x16_make(0, 0, 0, 0, 0, 0, 1, 16, 0, 0, 0, 0, 0, 0, 0, 0),
      wasm_i8x16_make(0, 0, 0, 0, 0, 0, 0, 0, 1, 16, 0, 0, 0, 0, 0, 0),
  };
  const v128_t lowHalf = wasm_i8x16_splat(0x0F);
  std::array<v128_t, 10> sums{};
  std::size_t done = 0;
  while (digits.size() - done >= 16) {
    const std::size_t steps = std::min<std::size_t>((digits.size() - done) / 16, 15);
    v128_t halves[5] = {};
    for (std::size_t step = 0; step < steps; ++step, done += 16) {
      const v128_t values = wasm_i8x16_sub(wasm_v128_load(digits.data() + done), zero);
      for (std::size_t k = 0; k < 5; ++k) halves[k] = wasm_i8x16_add(halves[k], wasm_i8x16_swizzle(tables[k], values));
    }
    for (std::size_t k = 0; k < 5; ++k) {
      const v128_t low = wasm_v128_and(halves[k], lowHalf);
      const v128_t high = wasm_u8x16_shr(halves[k], 4);
      sums[2 * k] = wasm_i32x4_add(sums[2 * k], wasm_u32x4_extadd_pairwise_u16x8(wasm_u16x8_extadd_pairwise_u8x16(low)));
      sums[2 * k + 1] =
          wasm_i32x4_add(sums[2 * k + 1], wasm_u32x4_extadd_pairwise_u16x8(wasm_u16x8_extadd_pairwise_u8x16(high)));
    }
  }
  for (std::size_t v = 0; v < sums.size(); ++v)
    counts[v] += wasm_i32x4_extract_lane(sums[v], 0) + wasm_i32x4_extract_lane(sums[v], 1) +
                 wasm_i32x4_extract_lane(sums[v], 2) + wasm_i32x4_extract_lane(sums[v], 3);
  return done;
}

}  // namespace numeri::wasm

#endif
