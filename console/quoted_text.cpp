#include "quoted_text.h"

#include <cstdint>

#include "cp437.h"
#include "utf8_decoder.h"

namespace numeri {

namespace {

// Characters that change how the rest of the line is laid out rather than
// showing themselves.
bool reordersOrBreaks(char32_t ch) {
  return ch == 0x061C                      // Arabic letter mark
         || ch == 0x200E || ch == 0x200F   // left-to-right and right-to-left marks
         || ch == 0x2028 || ch == 0x2029   // line and paragraph separators
         || (ch >= 0x202A && ch <= 0x202E) // embeddings, overrides and their end
         || (ch >= 0x2066 && ch <= 0x2069);  // isolates and their end
}

bool isControl(char32_t ch) { return ch < 0x20 || (ch >= 0x7F && ch < 0xA0); }

bool shownIn(Charset charset, char32_t ch) {
  switch (charset) {
    case Charset::Utf8: return true;
    case Charset::Latin1: return ch <= 0xFF;
    case Charset::Ascii: return ch < 0x80;
  }
  return false;
}

// The character, or '?' when it is not to be shown.
void append(std::string& text, char32_t ch, Charset charset) {
  if (isControl(ch) || reordersOrBreaks(ch) || !shownIn(charset, ch)) {
    text += '?';
    return;
  }
  char encoded[4];
  text.append(encoded, static_cast<std::size_t>(encodeUtf8(ch, encoded)));
}

}  // namespace

std::string quotedText(std::string_view bytes, Charset charset) {
  std::string text;
  text.reserve(bytes.size());
  if (charset == Charset::Latin1) {
    for (const char byte : bytes) append(text, static_cast<std::uint8_t>(byte), charset);
    return text;
  }
  // Outside Latin-1 the bytes are read as UTF-8, as typed keys are.
  Utf8Decoder decoder;
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    // A sequence cut short by a byte that cannot go on with it.
    if (decoder.midSequence() && (byte & 0xC0) != 0x80) text += '?';
    if (const auto ch = decoder.feed(byte)) {
      append(text, *ch, charset);
    } else if (!decoder.midSequence()) {
      text += '?';  // a byte that starts no character, or ends a malformed one
    }
  }
  if (decoder.midSequence()) text += '?';
  return text;
}

std::string screenText(std::string_view bytes, Charset charset, std::size_t longest) {
  const std::string kept = quotedText(bytes, charset == Charset::Latin1 ? Charset::Latin1 : Charset::Utf8);
  std::string text;
  Utf8Decoder decoder;
  for (const char byte : kept) {
    if (text.size() == longest) break;
    if (const auto ch = decoder.feed(static_cast<std::uint8_t>(byte)))
      text += static_cast<char>(unicodeToCp437(*ch).value_or('?'));
  }
  return text;
}

}  // namespace numeri
