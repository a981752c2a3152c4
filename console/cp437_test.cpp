/*
 * Checks the CP437 conversions in both directions, to and from Unicode, and the UTF-8 decoder that
 * reads input a byte at a time. The conversions are tried on a literal, over a range of bytes and
 * on characters that have no CP437 byte. The decoder is fed well-formed and malformed sequences.
 */
#include "cp437.h"

#include <gtest/gtest.h>

#include "utf8_decoder.h"

namespace numeri {
namespace {

TEST(Cp437, LiteralsConvertAtCompileTime) {
  constexpr auto text = "scoprirà qual è ²╔═╗"_cp;
  // Twenty characters, one byte each, though the UTF-8 source spells à, è, ² and the box
  // characters with more.
  static_assert(text.size() == 20);
  EXPECT_EQ(text, "scoprir\x85 qual \x8a \xfd\xc9\xcd\xbb");
}

TEST(Cp437, EveryByteRoundTripsThroughUnicode) {
  for (int byte = 0x20; byte < 0x100; ++byte) {
    if (byte == 0x7F) continue;
    const auto back = unicodeToCp437(cp437ToUnicode(static_cast<std::uint8_t>(byte)));
    // An assertion that stops the test, as the next line reads the value.
    ASSERT_TRUE(back.has_value()) << byte;
    EXPECT_EQ(*back, byte);
  }
}

TEST(Cp437, ToUtf8) {
  EXPECT_EQ(cp437ToUtf8("S\x8d \xfd"), "Sì ²");
  EXPECT_EQ(unicodeToCp437(U'€'), std::nullopt);
  EXPECT_EQ(unicodeToCp437(U'\u263A'), std::nullopt);  // a control position is a key
}

TEST(Utf8Decoder, DecodesAndDropsMalformedInput) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  const Case cases[] = {
      {"abc", U"abc"},
      {"\xc3\xa0", U"à"},
      {"\xe2\x95\x94", U"╔"},
      {"\xf0\x9f\x98\x80", U"\U0001F600"},
      {"\x80x", U"x"},             // stray continuation
      {"\xc3x", U"x"},             // truncated sequence
      {"\xc0\xa0y", U"y"},         // overlong
      {"\xed\xa0\x80z", U"z"},     // surrogate
      {"\xff\xfe!", U"!"},
  };
  for (const Case& c : cases) {
    // A new decoder for each case, so an unfinished sequence cannot leak into the next.
    Utf8Decoder decoder;
    std::u32string out;
    for (char b : c.bytes)
      if (auto ch = decoder.feed(static_cast<std::uint8_t>(b))) out += *ch;
    EXPECT_EQ(out, c.expected) << c.bytes;
  }
}

}  // namespace
}  // namespace numeri
