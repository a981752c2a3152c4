// Streaming UTF-8 decoder for typed input: bytes in, code points out.
// Malformed sequences (stray continuation bytes, overlong forms, surrogates,
// truncated sequences) produce nothing, so bad input is dropped, never guessed at.
#pragma once

#include <cstdint>
#include <optional>

namespace numeri {

class Utf8Decoder {
 public:
  // Feeds one byte; returns a code point when this byte completes one.
  std::optional<char32_t> feed(std::uint8_t byte);
  // Forgets a sequence in progress.
  void reset() { remaining_ = 0; }
  // Whether the bytes so far began a sequence that has not ended.
  bool midSequence() const { return remaining_ > 0; }

 private:
  char32_t partial_ = 0;
  char32_t minimum_ = 0;
  int remaining_ = 0;
};

}  // namespace numeri
