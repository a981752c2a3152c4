#include "text_io.h"

#include <array>
#include <charconv>
#include <cstddef>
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
  for (;;) {
    const std::string_view rest = console.untakenInput();
    std::size_t blanks = 0;
    while (blanks < rest.size() && endsWord(rest[blanks])) ++blanks;
    console.takeInput(blanks);
    if (blanks < rest.size()) break;
    console.readLine();
  }
  const std::string_view rest = console.untakenInput();
  std::size_t length = 0;
  while (length < rest.size() && !endsWord(rest[length])) ++length;
  console.takeInput(length);
  return parseNumber(rest.substr(0, length));
}

void discardLine(Console& console) { console.takeInput(console.untakenInput().size()); }

void writeNumber(Console& console, std::int32_t value, int width) {
  std::array<char, 16> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  const int length = static_cast<int>(end - digits.data());
  for (int pad = length; pad < width; ++pad) console.writeText(" ");
  console.writeText(std::string_view(digits.data(), static_cast<std::size_t>(length)));
}

}  // namespace numeri
