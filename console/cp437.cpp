/*
 * Converts CP437 text to UTF-8 by mapping each byte to its Unicode character, encoding that into a
 * small buffer and appending the result.
 */
#include "cp437.h"

namespace numeri {

// out needs room for four bytes. No terminator is written, so the caller must go by the returned
// length.
int encodeUtf8(char32_t ch, char* out) {
  if (ch < 0x80) {
    out[0] = static_cast<char>(ch);
    return 1;
  }
  if (ch < 0x800) {
    out[0] = static_cast<char>(0xC0 | (ch >> 6));
    out[1] = static_cast<char>(0x80 | (ch & 0x3F));
    return 2;
  }
  // For example '╔', U+2554, becomes E2 95 94.
  if (ch < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (ch >> 12));
    out[1] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (ch & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (ch >> 18));
  out[1] = static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (ch & 0x3F));
  return 4;
}

std::string cp437ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char encoded[4];
  for (char byte : text) {
    const int length = encodeUtf8(cp437ToUnicode(static_cast<std::uint8_t>(byte)), encoded);
    out.append(encoded, static_cast<std::size_t>(length));
  }
  return out;
}

}  // namespace numeri
