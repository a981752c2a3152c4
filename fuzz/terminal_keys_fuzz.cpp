// The terminal key decoder on arbitrary bytes and escape sequences, with the
// escape delay running out at points the input itself chooses.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "cp437.h"
#include "terminal_keys.h"
#include "utf8_decoder.h"

namespace {

using numeri::Key;

void checkKeys(const numeri::DecodedKeys& decoded, std::vector<Key>& keys) {
  if (decoded.count < 0 || decoded.count > 2) std::abort();
  for (int i = 0; i < decoded.count; ++i) {
    const Key key = decoded.keys[static_cast<std::size_t>(i)];
    // NUL comes as an extended key and DEL as Backspace; no scan code is 0.
    if (key.code == 0 || (!key.extended && key.code == 127)) std::abort();
    keys.push_back(key);
  }
}

// Without an Escape byte there is no sequence: every byte is a key of its own,
// and UTF-8 characters are their CP437 bytes.
std::vector<Key> plainKeys(const std::uint8_t* data, std::size_t size) {
  std::vector<Key> keys;
  numeri::Utf8Decoder utf8;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t byte = data[i];
    if (byte >= 0x80) {
      if (const auto ch = utf8.feed(byte))
        if (const auto cp = numeri::unicodeToCp437(*ch)) keys.push_back(Key::character(*cp));
      continue;
    }
    utf8.reset();
    if (byte == 0) keys.push_back(Key::scanCode(3));
    else if (byte == 127) keys.push_back(Key::character(numeri::BackspaceKey));
    else keys.push_back(Key::character(byte));
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses after which bytes of a sequence the delay runs out.
  std::uint32_t pauses = data[0] * 2654435761u | 1;
  ++data;
  --size;
  numeri::KeyDecoder decoder;
  std::vector<Key> keys;
  bool escaped = false;
  for (std::size_t i = 0; i < size; ++i) {
    escaped = escaped || data[i] == numeri::EscapeKey;
    checkKeys(decoder.feed(data[i]), keys);
    pauses ^= pauses << 13;
    pauses ^= pauses >> 17;
    pauses ^= pauses << 5;
    if (decoder.midSequence() && pauses % 4 == 0) {
      checkKeys(decoder.expire(), keys);
      if (decoder.midSequence()) std::abort();
    }
  }
  checkKeys(decoder.expire(), keys);
  if (decoder.midSequence()) std::abort();
  if (!escaped && keys != plainKeys(data, size)) std::abort();
  return 0;
}
