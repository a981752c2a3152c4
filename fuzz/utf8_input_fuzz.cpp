// The decoding of typed UTF-8 into keys: arbitrary bytes must only ever give
// code points whose own encoding is exactly the bytes just read, and text
// made of well-formed code points must come back whole.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cp437.h"
#include "headless_device.h"
#include "utf8_decoder.h"

namespace {

void checkKey(char32_t ch) {
  const auto key = numeri::headlessKey(ch);
  if (!key) return;
  if (key->extended || key->code == 0) std::abort();
  // A printable key is the CP437 form of the very character typed.
  if (key->code >= ' ' && key->code != 127 && numeri::cp437ToUnicode(key->code) != ch) std::abort();
}

void decodeArbitraryBytes(const std::uint8_t* data, std::size_t size) {
  numeri::Utf8Decoder decoder;
  for (std::size_t i = 0; i < size; ++i) {
    const auto ch = decoder.feed(data[i]);
    if (!ch) continue;
    char encoded[4];
    const int length = numeri::encodeUtf8(*ch, encoded);
    if (length < 1 || static_cast<std::size_t>(length) > i + 1) std::abort();
    if (std::memcmp(encoded, data + i + 1 - length, static_cast<std::size_t>(length)) != 0) std::abort();
    checkKey(*ch);
  }
}

// Every three bytes name a code point; surrogates are not characters.
void roundTripCodePoints(const std::uint8_t* data, std::size_t size) {
  std::vector<char32_t> sent;
  std::vector<char> bytes;
  for (std::size_t i = 0; i + 2 < size; i += 3) {
    const char32_t ch = (data[i] << 16 | data[i + 1] << 8 | data[i + 2]) % 0x110000;
    if (ch >= 0xD800 && ch <= 0xDFFF) continue;
    char encoded[4];
    const int length = numeri::encodeUtf8(ch, encoded);
    sent.push_back(ch);
    bytes.insert(bytes.end(), encoded, encoded + length);
  }
  numeri::Utf8Decoder decoder;
  std::vector<char32_t> got;
  for (char byte : bytes)
    if (const auto ch = decoder.feed(static_cast<std::uint8_t>(byte))) got.push_back(*ch);
  if (got != sent) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  decodeArbitraryBytes(data, size);
  roundTripCodePoints(data, size);
  return 0;
}
