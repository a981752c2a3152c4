#include "text_io.h"

#include <algorithm>
#include <array>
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

void writeNumberInField(Console& console, std::int32_t value, int width) {
  // Right to left: the digits, the sign, then the blanks that fit, so that a
  // number and its field go to the console as one run.
  std::array<char, 32> text{};
  std::size_t start = text.size();
  std::uint32_t magnitude =
      value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  do {
    text[--start] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) text[--start] = '-';
  const std::size_t length = text.size() - start;
  std::size_t blanks = width > 0 && static_cast<std::size_t>(width) > length
                           ? static_cast<std::size_t>(width) - length
                           : 0;
  // A field wider than the buffer: its first blanks go ahead.
  constexpr std::string_view Blanks = "                                ";
  while (blanks > start) {
    const std::size_t ahead = std::min(blanks - start, Blanks.size());
    console.writeText(Blanks.substr(0, ahead));
    blanks -= ahead;
  }
  for (; blanks > 0; --blanks) text[--start] = ' ';
  console.writeText(std::string_view(text.data() + start, text.size() - start));
}

}  // namespace numeri
