#include "spoken_line.h"

#include <cstdint>

#include "cp437.h"

namespace numeri {

namespace {

constexpr std::uint8_t Squared = 0xFD;
// Longer runs of digits are cut: no voice reads out a row of decimals.
constexpr std::size_t LongestNumber = 16;
constexpr std::size_t DigitsOfACutNumber = 12;

// The box lines, shades and blocks of the code page, which draw frames.
bool drawsFrame(std::uint8_t ch) { return ch >= 0xB0 && ch <= 0xDF; }
bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool isLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }
bool closesPhrase(char ch) { return ch == '?' || ch == '!' || ch == ',' || ch == '.' || ch == ':'; }

void appendGlyph(std::string& out, std::uint8_t ch) {
  if (ch >= 0x20 && ch < 0x7F) {
    out += static_cast<char>(ch);
    return;
  }
  char utf8[4];
  out.append(utf8, static_cast<std::size_t>(encodeUtf8(cp437ToUnicode(ch), utf8)));
}

// Words for the marks, as UTF-8; frames become blanks.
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
      for (const char bound : rest.substr(5, end - 5)) appendGlyph(out, static_cast<std::uint8_t>(bound));
      i += end;
    } else if (rest.size() >= 5 && rest[0] == '(' && isLetter(rest[1]) && rest[2] == '/' &&
               isLetter(rest[3]) && rest[4] == ')') {
      // The keys of a question: (s/n).
      out += rest[1];
      out += " o ";
      out += rest[3];
      i += 4;
    } else if (isDigit(line[i])) {
      std::size_t end = i;
      while (end < line.size() && isDigit(line[end])) ++end;
      const bool cut = end - i > LongestNumber;
      out += line.substr(i, cut ? DigitsOfACutNumber : end - i);
      if (cut) out += "\xE2\x80\xA6";
      i = end - 1;
    } else if (ch == Squared) {
      out += " al quadrato";
    } else {
      appendGlyph(out, drawsFrame(ch) ? ' ' : ch);
    }
  }
  return out;
}

}  // namespace

bool saysSomething(std::string_view cp437) {
  for (const char ch : cp437)
    if (ch != ' ' && !drawsFrame(static_cast<std::uint8_t>(ch))) return true;
  return false;
}

std::string spokenLine(std::string_view cp437) {
  // One blank between words, none at the ends or before a question mark
  // ("Quale numero ?").
  std::string out;
  bool blank = false;
  for (const char ch : inWords(cp437)) {
    if (ch == ' ') {
      blank = !out.empty();
      continue;
    }
    if (blank && !closesPhrase(ch)) out += ' ';
    blank = false;
    out += ch;
  }
  return out;
}

}  // namespace numeri
