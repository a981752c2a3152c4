// The quoting of outside text in messages, against a plain model: the first
// byte picks the user's set, the rest is the text. The quote must be UTF-8
// holding nothing that drives or reorders a terminal and nothing the set
// cannot show, one character at most for each byte, and, '?' aside, exactly
// the characters of the text that are fit to show, in their order.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "quoted_text.h"

namespace {

using numeri::Charset;

bool fitToShow(char32_t ch, Charset charset) {
  if (ch < 0x20 || (ch >= 0x7F && ch <= 0x9F)) return false;  // C0, DEL, C1
  if (ch == 0x061C || ch == 0x200E || ch == 0x200F) return false;  // bidi marks
  if (ch >= 0x202A && ch <= 0x202E) return false;  // bidi embeddings and overrides
  if (ch >= 0x2066 && ch <= 0x2069) return false;  // bidi isolates
  if (ch == 0x2028 || ch == 0x2029) return false;  // line and paragraph separators
  if (charset == Charset::Ascii) return ch < 0x80;
  if (charset == Charset::Latin1) return ch <= 0xFF;
  return true;
}

// The well-formed UTF-8 character at the start of bytes and its length, or a
// length of 0.
std::pair<char32_t, std::size_t> characterAt(std::string_view bytes) {
  const auto lead = static_cast<std::uint8_t>(bytes[0]);
  std::size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if (lead < 0x80) return {lead, 1};
  if (lead >= 0xC2 && lead <= 0xDF) { length = 2; value = lead & 0x1Fu; smallest = 0x80; }
  else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; value = lead & 0x0Fu; smallest = 0x800; }
  else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; value = lead & 0x07u; smallest = 0x10000; }
  else return {0, 0};
  if (bytes.size() < length) return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(bytes[i]);
    if ((next & 0xC0) != 0x80) return {0, 0};
    value = value << 6 | (next & 0x3Fu);
  }
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {0, 0};
  return {value, length};
}

// The characters of a UTF-8 text; aborts when it is not well formed.
std::vector<char32_t> charactersOf(std::string_view utf8) {
  std::vector<char32_t> characters;
  while (!utf8.empty()) {
    const auto [ch, length] = characterAt(utf8);
    if (length == 0) std::abort();
    characters.push_back(ch);
    utf8.remove_prefix(length);
  }
  return characters;
}

// What the quote must keep of the text: its characters fit to show, '?' aside.
std::vector<char32_t> keptOf(std::string_view bytes, Charset charset) {
  std::vector<char32_t> kept;
  while (!bytes.empty()) {
    char32_t ch = static_cast<std::uint8_t>(bytes[0]);
    std::size_t length = 1;
    if (charset != Charset::Latin1) {
      const auto [utf8, utf8Length] = characterAt(bytes);
      if (utf8Length == 0) {
        bytes.remove_prefix(1);
        continue;
      }
      ch = utf8;
      length = utf8Length;
    }
    if (ch != '?' && fitToShow(ch, charset)) kept.push_back(ch);
    bytes.remove_prefix(length);
  }
  return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  constexpr Charset Sets[] = {Charset::Utf8, Charset::Latin1, Charset::Ascii};
  const Charset charset = Sets[data[0] % 3];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string quote = numeri::quotedText(text, charset);

  const std::vector<char32_t> characters = charactersOf(quote);
  if (characters.size() > text.size()) std::abort();
  std::vector<char32_t> shown;
  for (const char32_t ch : characters) {
    if (!fitToShow(ch, charset)) std::abort();
    if (ch != '?') shown.push_back(ch);
  }
  if (shown != keptOf(text, charset)) std::abort();
  return 0;
}
