#include "text_io.h"

#include <array>
#include <charconv>
#include <limits>

namespace numeri {

namespace {

// Blanks and control characters end a word.
bool endsWord(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  return byte <= ' ' || byte == 127;
}

int hexValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::int32_t> parseNumber(std::string_view word) {
  word = word.substr(0, NumberWordLimit);
  std::size_t i = 0;
  bool negative = false;
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) {
    negative = word[i] == '-';
    ++i;
  }
  const bool hex = i < word.size() && word[i] == '$';
  if (hex) ++i;
  if (i == word.size()) return std::nullopt;

  const std::uint64_t limit = hex ? std::numeric_limits<std::uint32_t>::max()
                                  : std::numeric_limits<std::int32_t>::max();
  const int base = hex ? 16 : 10;
  std::uint64_t value = 0;
  for (; i < word.size(); ++i) {
    const int digit = hexValue(word[i]);
    if (digit < 0 || digit >= base) return std::nullopt;
    value = value * base + digit;
    if (value > limit) return std::nullopt;
  }
  auto bits = static_cast<std::uint32_t>(value);
  if (negative) bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
}

std::optional<std::int32_t> readNumber(Console& console) {
  InputLine& line = console.inputLine();
  for (;;) {
    while (!line.usedUp() && endsWord(line.chars[line.position])) ++line.position;
    if (!line.usedUp()) break;
    console.readLine();
  }
  const int start = line.position;
  while (!line.usedUp() && !endsWord(line.chars[line.position])) ++line.position;
  return parseNumber(line.text().substr(start, line.position - start));
}

void discardLine(Console& console) {
  InputLine& line = console.inputLine();
  line.position = line.length;
}

void writeNumber(Console& console, std::int32_t value, int width) {
  std::array<char, 16> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  const int length = static_cast<int>(end - digits.data());
  for (int pad = length; pad < width; ++pad) console.writeText(" ");
  console.writeText(std::string_view(digits.data(), static_cast<std::size_t>(length)));
}

}  // namespace numeri
