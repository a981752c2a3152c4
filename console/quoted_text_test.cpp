#include "quoted_text.h"

#include <gtest/gtest.h>

#include <string>

#include "cp437.h"

namespace numeri {
namespace {

constexpr Charset AllSets[] = {Charset::Utf8, Charset::Latin1, Charset::Ascii};

std::string utf8Of(char32_t ch) {
  char bytes[4];
  return std::string(bytes, static_cast<std::size_t>(encodeUtf8(ch, bytes)));
}

TEST(QuotedText, EveryControlCharacterIsAQuestionMark) {
  for (const Charset charset : AllSets) {
    for (int byte = 0; byte < 0x20; ++byte)
      EXPECT_EQ(quotedText("a" + std::string(1, static_cast<char>(byte)) + "b", charset), "a?b")
          << byte;
    EXPECT_EQ(quotedText("a\x7f" "b", charset), "a?b");
  }
  for (char32_t c1 = 0x80; c1 < 0xA0; ++c1) {
    // As a character of UTF-8, and as the byte a Latin-1 locale reads as it.
    EXPECT_EQ(quotedText("a" + utf8Of(c1) + "b", Charset::Utf8), "a?b") << static_cast<int>(c1);
    EXPECT_EQ(quotedText("a" + std::string(1, static_cast<char>(c1)) + "b", Charset::Latin1),
              "a?b")
        << static_cast<int>(c1);
  }
}

TEST(QuotedText, MarksThatReorderOrBreakTheLineAreQuestionMarks) {
  const char32_t marks[] = {0x061C, 0x200E, 0x200F, 0x2028, 0x2029, 0x202A, 0x202B, 0x202C,
                            0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069};
  for (const char32_t mark : marks)
    EXPECT_EQ(quotedText("ab" + utf8Of(mark) + "cd", Charset::Utf8), "ab?cd") << static_cast<int>(mark);
  // Their neighbours are ordinary characters.
  for (const char32_t ch : {char32_t{0x2065}, char32_t{0x206A}, char32_t{0x2027}, char32_t{0x202F}})
    EXPECT_EQ(quotedText(utf8Of(ch), Charset::Utf8), utf8Of(ch)) << static_cast<int>(ch);
}

TEST(QuotedText, EachMalformedSequenceIsOneQuestionMark) {
  struct Case {
    std::string_view bytes;
    std::string_view quoted;
  };
  const Case cases[] = {
      {"a\x80" "b", "a?b"},             // a continuation with nothing before it
      {"a\x80\xbf" "b", "a??b"},        // two of them
      {"a\xc3", "a?"},                  // cut short by the end
      {"\xc3" "a", "?a"},               // cut short by a plain character
      {"\xe2\x82\xc3\xa9", "?é"},       // cut short by the start of another
      {"\xf0\x9f\x98" "x", "?x"},       // three bytes of four
      {"\xc0\xaf", "?"},                // an overlong '/'
      {"\xe0\x80\xaf", "?"},            // another
      {"\xed\xa0\x80", "?"},            // a surrogate
      {"\xf4\x90\x80\x80", "?"},        // past U+10FFFF
      {"\xfe\xff" "ok", "??ok"},        // bytes that start nothing
      {"\xc2\x9b" "31m", "?31m"},       // CSI as a character: a control
  };
  for (const Case& c : cases) EXPECT_EQ(quotedText(c.bytes, Charset::Utf8), c.quoted) << c.bytes;
}

TEST(QuotedText, KeepsWhatTheSetShows) {
  struct Case {
    std::string_view bytes;
    Charset charset;
    std::string_view quoted;
  };
  const Case cases[] = {
      {"/home/anna/città 2°", Charset::Utf8, "/home/anna/città 2°"},
      {"x😀 “y” אב", Charset::Utf8, "x😀 “y” אב"},
      // Latin-1 bytes come out as the same letters in UTF-8.
      {"citt\xe0 \xc3\xa9", Charset::Latin1, "città Ã©"},
      // Where the set has no letter for it, the character cannot be shown.
      {"città", Charset::Ascii, "citt?"},
      {"", Charset::Utf8, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(quotedText(c.bytes, c.charset), c.quoted) << c.bytes;
}

TEST(QuotedText, ALongTextIsQuotedWhole) {
  // A title change and a colour, many times over, then a last control.
  std::string bytes;
  std::string expected;
  for (int i = 0; i < 20000; ++i) {
    bytes += "x\x1b]0;T\a\x1b[31mè";
    expected += "x?]0;T??[31mè";
  }
  bytes += "\x1b";
  expected += "?";
  EXPECT_EQ(quotedText(bytes, Charset::Utf8), expected);
}

// For the screen the code page decides, not the terminal's set: a C locale
// still gets "à", which its device writes as "a'".
TEST(ScreenText, TheCodePagesCharactersAndAQuestionMarkForTheRest) {
  struct Case {
    std::string bytes;
    Charset charset;
    std::string screen;  // UTF-8 of the CP437 text
  };
  const Case cases[] = {
      {"Classe 2ª B, Università", Charset::Utf8, "Classe 2ª B, Università"},
      {"Classe 2ª B, Università", Charset::Ascii, "Classe 2ª B, Università"},
      {"Universit\xE0", Charset::Latin1, "Università"},
      {"\x1b]0;titolo\x07\x1b[31mrosso", Charset::Utf8, "?]0;titolo??[31mrosso"},
      {"a" + utf8Of(0x202E) + "b \xE2\x82\xAC \xFF", Charset::Utf8, "a?b ? ?"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cp437ToUtf8(screenText(c.bytes, c.charset, 80)), c.screen) << c.bytes;
  EXPECT_EQ(screenText(std::string(200, 'x'), Charset::Utf8, 80), std::string(80, 'x'));
  EXPECT_EQ(screenText("èèè", Charset::Utf8, 2), "èè"_cp);
}

}  // namespace
}  // namespace numeri
