/*
 * Builds a code point from its lead byte's low bits and six more from each continuation byte,
 * checking it at the last: E2 82 AC gives 0x20AC.
 */
#include "utf8_decoder.h"

namespace numeri {

std::optional<char32_t> Utf8Decoder::feed(std::uint8_t byte) {
  if (remaining_ > 0 && (byte & 0xC0) == 0x80) {
    partial_ = (partial_ << 6) | (byte & 0x3F);
    if (--remaining_ > 0) return std::nullopt;
    // The minimum catches overlong forms: C1 BF makes 0x7F, below the 0x80 two bytes must reach.
    const bool valid = partial_ >= minimum_ && partial_ <= 0x10FFFF &&
                       !(partial_ >= 0xD800 && partial_ <= 0xDFFF);
    if (valid) return partial_;
    return std::nullopt;
  }
  // A new sequence starts here; an unfinished one is dropped.
  remaining_ = 0;
  if (byte < 0x80) return byte;
  if ((byte & 0xE0) == 0xC0) { partial_ = byte & 0x1F; remaining_ = 1; minimum_ = 0x80; }
  else if ((byte & 0xF0) == 0xE0) { partial_ = byte & 0x0F; remaining_ = 2; minimum_ = 0x800; }
  else if ((byte & 0xF8) == 0xF0) { partial_ = byte & 0x07; remaining_ = 3; minimum_ = 0x10000; }
  return std::nullopt;
}

}  // namespace numeri
