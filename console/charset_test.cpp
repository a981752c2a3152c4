/*
 * Checks the character set conversions in both directions, with the three sets side by side.
 * Expected Latin-1 text is spelled as byte escapes, since the source itself is UTF-8, and the _cp
 * literals supply CP437 bytes. Cell output (one character for each byte) and running text (a vowel
 * with its apostrophe) are tested apart, because the same è ends as "e" in one and "e'" in the
 * other.
 */
#include "charset.h"

#include <gtest/gtest.h>

#include <string>

#include "cp437.h"

namespace numeri {
namespace {

// A CP437 text as the set writes it.
std::string written(std::string_view cp437, Charset charset) {
  // Follows the path of a screen cell, cp437Shown and then encodeIn, so no apostrophe form can
  // appear. The buffer has the 4 bytes that encodeIn asks for.
  std::string out;
  char bytes[4];
  for (const char c : cp437)
    out.append(bytes, static_cast<std::size_t>(
                          encodeIn(charset, cp437Shown(static_cast<std::uint8_t>(c), charset), bytes)));
  return out;
}

TEST(Charset, NamesOfTheLocaleCodeset) {
  EXPECT_EQ(charsetNamed("UTF-8"), Charset::Utf8);
  EXPECT_EQ(charsetNamed("utf8"), Charset::Utf8);
  EXPECT_EQ(charsetNamed("ISO-8859-1"), Charset::Latin1);
  // Sets without an enumerator of their own, KOI8-R among them, are treated as Ascii.
  EXPECT_EQ(charsetNamed("ANSI_X3.4-1968"), Charset::Ascii);
  EXPECT_EQ(charsetNamed("KOI8-R"), Charset::Ascii);
  EXPECT_EQ(charsetNamed(""), Charset::Ascii);
}

TEST(Charset, WritesWhatTheSetHasAndAPlainFormForTheRest) {
  struct Case {
    std::string_view text;
    Charset charset;
    std::string expected;
  };
  // A plain array: clang 14 crashes printing a _cp literal held in the
  // initializer list of a std::vector.
  const Case cases[] = {
      {"Più è già ²"_cp, Charset::Utf8, "Più è già ²"},
      {"Più è già ²"_cp, Charset::Latin1, "Pi\xF9 \xE8 gi\xE0 \xB2"},
      {"Più è già ²"_cp, Charset::Ascii, "Piu e gia 2"},
      {"²"_cp, Charset::Ascii, "2"},
      {"╔═╗║╚╝"_cp, Charset::Latin1, "+=+|++"},
      {"┌─┬┐│├┼┤└┴┘"_cp, Charset::Ascii, "+-++|++++++"},
      {"ÇÉÄÖÜñÑß"_cp, Charset::Ascii, "CEAOUnNs"},
      {"πΣ√≤≥±÷°"_cp, Charset::Ascii, "pSv<>+/o"},
      {"πΣ√±÷°"_cp, Charset::Latin1, "pSv\xB1\xF7\xB0"},
      {"░▒▓█"_cp, Charset::Ascii, "####"},
  };
  // In "╔═╗║╚╝" the corners become '+', ║ with its up and down arms '|', and ═ stays distinct from
  // a single line as '='.
  for (const Case& c : cases)
    EXPECT_EQ(written(c.text, c.charset), c.expected) << c.expected;
}

TEST(Charset, ShowsAUtf8MessageInTheSet) {
  // The curly quotes and the ellipsis are in neither CP437 nor Latin-1 and become '?'. Ã and © are
  // not in CP437 either, yet Latin-1 has them, so only Ascii loses them.
  const std::string message = "Il terminale non è utilizzabile: “x” … Ã©";
  EXPECT_EQ(utf8Shown(message, Charset::Utf8), message);
  EXPECT_EQ(utf8Shown(message, Charset::Latin1),
            "Il terminale non \xE8 utilizzabile: ?x? ? \xC3\xA9");
  EXPECT_EQ(utf8Shown(message, Charset::Ascii), "Il terminale non e' utilizzabile: ?x? ? ??");
}

// One cell holds one character, so there è is e; running text writes the
// vowel and an apostrophe, as Italian does without accents.
TEST(Charset, RunningTextWritesAccentedVowelsWithAnApostrophe) {
  struct Case {
    std::string_view utf8;
    Charset charset;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"Già più in là, sì: perché? Né ²", Charset::Ascii, "Gia' piu' in la', si': perche'? Ne' 2"},
      {"àáèéìíòóùúÉ", Charset::Ascii, "a'a'e'e'i'i'o'o'u'u'E'"},
      {"ç ñ ü ─", Charset::Ascii, "c n u -"},
      {"più è É", Charset::Latin1, "pi\xF9 \xE8 \xC9"},
      {"più è É", Charset::Utf8, "più è É"},
  };
  // Each text goes through utf8Shown whole and through appendShown character by character, and
  // both must agree. The second way dereferences the result of unicodeToCp437 unchecked, so a case
  // added here may use only characters of the code page.
  for (const Case& c : cases) {
    EXPECT_EQ(utf8Shown(c.utf8, c.charset), c.expected) << c.utf8;
    std::string text;
    Utf8Decoder decoder;
    for (const char byte : c.utf8)
      if (const auto ch = decoder.feed(static_cast<std::uint8_t>(byte)))
        appendShown(text, *unicodeToCp437(*ch), c.charset);
    EXPECT_EQ(text, c.expected) << c.utf8;
  }
  EXPECT_EQ(written("è"_cp, Charset::Ascii), "e");
  EXPECT_EQ(utf8WithApostrophes("Sì, è più così.", Charset::Ascii), "Si', e' piu' cosi'.");
  // Latin-1 has all these vowels, so the text comes back unchanged, and still in UTF-8, whatever
  // the set.
  EXPECT_EQ(utf8WithApostrophes("Sì, è più così.", Charset::Latin1), "Sì, è più così.");
  EXPECT_TRUE(needsApostrophes(Charset::Ascii));
  EXPECT_FALSE(needsApostrophes(Charset::Latin1));
  EXPECT_FALSE(needsApostrophes(Charset::Utf8));
}

TEST(Charset, EveryByteHasAPrintableAsciiPlainForm) {
  // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
  for (int byte = 0; byte < 256; ++byte) {
    const char plain = cp437PlainForm(static_cast<std::uint8_t>(byte));
    EXPECT_TRUE(plain >= ' ' && plain < 0x7F) << byte;
    if (byte >= ' ' && byte < 0x7F) {
      EXPECT_EQ(plain, byte);
    }
    EXPECT_LT(cp437Shown(static_cast<std::uint8_t>(byte), Charset::Ascii), 0x7Fu) << byte;
    EXPECT_LE(cp437Shown(static_cast<std::uint8_t>(byte), Charset::Latin1), 0xFFu) << byte;
  }
}

TEST(Charset, BoxArmsOfTheFrame) {
  // Each literal here is a single CP437 byte, which [0] picks out.
  const BoxArms corner = cp437BoxArms("╔"_cp[0]);
  EXPECT_TRUE(corner.down && corner.right && !corner.up && !corner.left);
  EXPECT_TRUE(cp437BoxArms("═"_cp[0]).doubleHorizontal);
  EXPECT_FALSE(cp437BoxArms("─"_cp[0]).doubleHorizontal);
  const BoxArms cross = cp437BoxArms("╬"_cp[0]);
  EXPECT_TRUE(cross.up && cross.down && cross.left && cross.right);
  EXPECT_FALSE(cp437BoxArms('+').any());
  EXPECT_FALSE(cp437BoxArms("█"_cp[0]).any());
}

TEST(Charset, ReadsAnotherProgramsBytesInTheSet) {
  EXPECT_EQ(utf8FromSet("non \xE8 qui", Charset::Latin1), "non è qui");
  EXPECT_EQ(utf8FromSet("non è qui", Charset::Utf8), "non è qui");
  // The lone 0xE8 opens a three-byte UTF-8 sequence that never completes, so it vanishes and the
  // blank before it stays.
  EXPECT_EQ(utf8FromSet("non e' qui \xE8", Charset::Ascii), "non e' qui ");
}

TEST(Charset, DecodesTypedBytesInTheSet) {
  TextDecoder latin1(Charset::Latin1);
  EXPECT_EQ(latin1.feed(0xE8), U'è');
  EXPECT_EQ(latin1.feed('a'), U'a');
  EXPECT_EQ(latin1.feed(0x85), std::nullopt);
  TextDecoder utf8(Charset::Utf8);
  // The first byte only starts the character; the second completes it: 3 · 64 + 0x28 = 0xE8, which
  // is è.
  EXPECT_EQ(utf8.feed(0xC3), std::nullopt);
  EXPECT_EQ(utf8.feed(0xA8), U'è');
  TextDecoder ascii(Charset::Ascii);  // read as UTF-8, which holds ASCII
  EXPECT_EQ(ascii.feed('7'), U'7');
  EXPECT_EQ(ascii.feed(0xE8), std::nullopt);
}

}  // namespace
}  // namespace numeri
