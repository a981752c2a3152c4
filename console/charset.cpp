#include "charset.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <langinfo.h>
#include <string>

#include "cp437.h"

namespace numeri {

namespace {

// The plain forms of bytes 0x80..0xFF; those of box drawing (dots here) come
// from its arms.
constexpr std::string_view HighPlainForms =
    "CueaaaaceeeiiiAA"  // 0x80
    "EaAooouuyOUcLYPf"  // 0x90
    "aiounNao?--?" "?!<>"  // 0xA0
    "###............."  // 0xB0 (box drawing)
    "................"  // 0xC0
    "...........#####"  // 0xD0
    "asGpSsutFOOd8fen"  // 0xE0
    "=+><()/~o..vn2# ";  // 0xF0

// The plain forms of the glyphs of bytes 0x00..0x1F.
constexpr std::string_view LowPlainForms = " ***************><|!PS-|^v><L-^v";

// cp437PlainForm indexes both strings without a check, so they need one entry for each byte from
// 0x80 up and one for each below 0x20.
static_assert(HighPlainForms.size() == 128 && LowPlainForms.size() == 32);

struct ApostropheForm {
  std::uint8_t byte;
  std::string_view form;
};

// The vowels with a grave or an acute accent, lower case, and É.
constexpr std::array<ApostropheForm, 11> ApostropheForms = {{
    {0x85, "a'"}, {0xA0, "a'"}, {0x8A, "e'"}, {0x82, "e'"}, {0x90, "E'"}, {0x8D, "i'"},
    {0xA1, "i'"}, {0x95, "o'"}, {0xA2, "o'"}, {0x97, "u'"}, {0xA3, "u'"},
}};

// U D L R, and = for a double horizontal line, for bytes 0xB3..0xDA.
constexpr std::array<std::string_view, 0xDA - 0xB3 + 1> BoxShapes = {
    "UD",  "UDL", "UDL", "UDL", "DL",  "DL",  "UDL", "UD",  "DL",  "UL",   // B3..BC
    "UL",  "UL",  "DL",  "UR",  "ULR", "DLR", "UDR", "LR",  "UDLR", "UDR", // BD..C6
    "UDR", "UR",  "DR",  "ULR", "DLR", "UDR", "LR=", "UDLR", "ULR", "ULR", // C7..D0
    "DLR", "DLR", "UR",  "UR",  "DR",  "DR",  "UDLR", "UDLR", "UL", "DR",  // D1..DA
};

}  // namespace

// Dashes, underscores and letter case are ignored, so "utf8" and "UTF-8" give the same set. An
// unknown or empty name falls back to Ascii.
Charset charsetNamed(std::string_view codeset) {
  std::string name;
  for (const char c : codeset)
    if (c != '-' && c != '_') name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (name == "UTF8") return Charset::Utf8;
  if (name == "ISO88591" || name == "LATIN1") return Charset::Latin1;
  return Charset::Ascii;
}

// A C or C++ program starts in the "C" locale, so the user's own set is seen only after setlocale
// has been called.
Charset localeCharset() { return charsetNamed(nl_langinfo(CODESET)); }

BoxArms cp437BoxArms(std::uint8_t byte) {
  BoxArms arms;
  // The table starts at 0xB3; this test keeps the index below within it.
  if (byte < 0xB3 || byte > 0xDA) return arms;
  for (const char c : BoxShapes[byte - 0xB3]) {
    arms.up |= c == 'U';
    arms.down |= c == 'D';
    arms.left |= c == 'L';
    arms.right |= c == 'R';
    arms.doubleHorizontal |= c == '=';
  }
  return arms;
}

char cp437PlainForm(std::uint8_t byte) {
  if (byte < 0x20) return LowPlainForms[byte];
  if (byte < 0x7F) return static_cast<char>(byte);
  if (byte == 0x7F) return '^';
  // Any byte with an arm is settled here, so the dots of HighPlainForms for box drawing are never
  // returned. 0xC4 (left, right) gives '-', 0xCD (the same, double) '=', and 0xC9 (down, right)
  // '+'.
  const BoxArms arms = cp437BoxArms(byte);
  if (!arms.any()) return HighPlainForms[byte - 0x80];
  if (arms.up && arms.down && !arms.left && !arms.right) return '|';
  if (arms.left && arms.right && !arms.up && !arms.down) return arms.doubleHorizontal ? '=' : '-';
  return '+';
}

bool charsetHas(Charset charset, std::uint8_t byte) {
  const char32_t glyph = cp437ToUnicode(byte);
  switch (charset) {
    case Charset::Utf8: return true;
    // Latin-1 numbers its characters as Unicode does, so comparing the code point is enough.
    case Charset::Latin1: return glyph < 0x7F || (glyph >= 0xA0 && glyph <= 0xFF);
    case Charset::Ascii: return glyph < 0x7F;
  }
  return false;
}

char32_t cp437Shown(std::uint8_t byte, Charset charset) {
  if (charsetHas(charset, byte)) return cp437ToUnicode(byte);
  return static_cast<unsigned char>(cp437PlainForm(byte));
}

std::string_view apostropheForm(std::uint8_t byte) {
  for (const ApostropheForm& vowel : ApostropheForms)
    if (vowel.byte == byte) return vowel.form;
  return {};
}

bool needsApostrophes(Charset charset) {
  for (const ApostropheForm& vowel : ApostropheForms)
    if (!charsetHas(charset, vowel.byte)) return true;
  return false;
}

// Outside UTF-8 the code point itself is the byte, è being 0xE8 in Latin-1. The cast would cut
// anything above 0xFF, so ch must already be a character of the set.
int encodeIn(Charset charset, char32_t ch, char* out) {
  if (charset == Charset::Utf8) return encodeUtf8(ch, out);
  out[0] = static_cast<char>(ch);
  return 1;
}

void appendShown(std::string& text, std::uint8_t byte, Charset charset) {
  // In Ascii, 0x8A (è) appends "e'", while 0x87 (ç) has no apostrophe form and falls through to
  // its plain 'c'.
  if (const std::string_view form = apostropheForm(byte); !form.empty() && !charsetHas(charset, byte)) {
    text += form;
    return;
  }
  char encoded[4];
  text.append(encoded, static_cast<std::size_t>(encodeIn(charset, cp437Shown(byte, charset), encoded)));
}

std::string utf8Shown(std::string_view utf8, Charset charset) {
  if (charset == Charset::Utf8) return std::string(utf8);
  std::string text;
  Utf8Decoder decoder;
  for (const char byte : utf8) {
    const auto ch = decoder.feed(static_cast<std::uint8_t>(byte));
    if (!ch) continue;
    // Characters of Latin-1 are copied before the code page is asked, so one that CP437 lacks,
    // such as Ã, is still kept.
    if (*ch < 0x80 || (charset == Charset::Latin1 && *ch >= 0xA0 && *ch <= 0xFF)) {
      text += static_cast<char>(*ch);
    } else if (const auto cp = unicodeToCp437(*ch)) {
      appendShown(text, *cp, charset);
    } else {
      text += '?';
    }
  }
  return text;
}

std::string utf8WithApostrophes(std::string_view utf8, Charset charset) {
  if (!needsApostrophes(charset)) return std::string(utf8);
  std::string text;
  Utf8Decoder decoder;
  char encoded[4];
  for (const char byte : utf8) {
    const auto ch = decoder.feed(static_cast<std::uint8_t>(byte));
    if (!ch) continue;
    const auto cp = unicodeToCp437(*ch);
    // A form is non-empty only when cp holds a byte, so the test of form must come before *cp is
    // read.
    if (const std::string_view form = cp ? apostropheForm(*cp) : ""; !form.empty() && !charsetHas(charset, *cp))
      text += form;
    else
      text.append(encoded, static_cast<std::size_t>(encodeUtf8(*ch, encoded)));
  }
  return text;
}

// A sequence left unfinished at the end of the bytes adds nothing to the text.
std::string utf8FromSet(std::string_view bytes, Charset charset) {
  std::string text;
  TextDecoder decoder(charset);
  char encoded[4];
  for (const char byte : bytes)
    if (const auto ch = decoder.feed(static_cast<std::uint8_t>(byte)))
      text.append(encoded, static_cast<std::size_t>(encodeUtf8(*ch, encoded)));
  return text;
}

std::optional<char32_t> TextDecoder::feed(std::uint8_t byte) {
  if (!latin1_) return utf8_.feed(byte);
  if (byte >= 0x80 && byte < 0xA0) return std::nullopt;  // no characters there
  return byte;
}

}  // namespace numeri
