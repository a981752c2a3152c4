#include "spoken_line.h"

#include <cstdint>

#include "cp437.h"

namespace numeri {

namespace {

constexpr std::uint8_t Squared = 0xFD;

// The box lines, shades and blocks of the code page, which draw frames.
bool drawsFrame(std::uint8_t ch) { return ch >= 0xB0 && ch <= 0xDF; }

bool isLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

// Words for the marks, in CP437; frames and runs of blanks become one blank.
std::string inWords(std::string_view line) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::string_view rest = line.substr(i);
    const auto ch = static_cast<std::uint8_t>(line[i]);
    if (rest.starts_with("(max=") || rest.starts_with("(max ")) {
      // The bound and what follows it up to the closing parenthesis.
      const std::size_t close = rest.find(')');
      const std::size_t end = close == std::string_view::npos ? rest.size() : close;
      out += " massimo ";
      out += rest.substr(5, end - 5);
      i += end;
    } else if (rest.size() >= 5 && rest[0] == '(' && isLetter(rest[1]) && rest[2] == '/' &&
               isLetter(rest[3]) && rest[4] == ')') {
      // The keys of a question: (s/n).
      out += rest[1];
      out += " o ";
      out += rest[3];
      i += 4;
    } else if (ch == Squared) {
      out += " al quadrato";
    } else {
      out += drawsFrame(ch) ? ' ' : static_cast<char>(ch);
    }
  }
  return out;
}

bool closesPhrase(char ch) { return ch == '?' || ch == '!' || ch == ',' || ch == '.' || ch == ':'; }

}  // namespace

std::string spokenLine(std::string_view cp437) {
  const std::string words = inWords(cp437);
  // One blank between words, none at the ends or before a question mark
  // ("Quale numero ?").
  std::string out;
  bool blank = false;
  for (const char ch : words) {
    if (ch == ' ') {
      blank = !out.empty();
      continue;
    }
    if (blank && !closesPhrase(ch)) out += ' ';
    blank = false;
    const auto byte = static_cast<std::uint8_t>(ch);
    if (byte >= 0x20 && byte < 0x7F) {
      out += ch;
    } else {
      char utf8[4];
      out.append(utf8, static_cast<std::size_t>(encodeUtf8(cp437ToUnicode(byte), utf8)));
    }
  }
  return out;
}

}  // namespace numeri
