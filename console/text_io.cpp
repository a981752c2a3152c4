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

// "00", "01", ... "99": a number's digits are made two at a time, halving
// the chain of divisions.
constexpr std::array<char, 200> DigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The decimal digits of magnitude, placed so that they end just before end;
// returns where they start.
char* placeDigits(std::uint32_t magnitude, char* end) {
  while (magnitude >= 100) {
    const std::uint32_t pair = magnitude % 100;
    magnitude /= 100;
    end -= 2;
    end[0] = DigitPairs[2 * pair];
    end[1] = DigitPairs[2 * pair + 1];
  }
  if (magnitude >= 10) {
    end -= 2;
    end[0] = DigitPairs[2 * magnitude];
    end[1] = DigitPairs[2 * magnitude + 1];
  } else {
    *--end = static_cast<char>('0' + magnitude);
  }
  return end;
}

// The value in decimal, placed so that it ends just before end (at most 11
// characters); returns where it starts.
char* placeNumber(std::int32_t value, char* end) {
  const std::uint32_t magnitude =
      value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  char* start = placeDigits(magnitude, end);
  if (value < 0) *--start = '-';
  return start;
}

}  // namespace

std::optional<std::int32_t> parseNumber(std::string_view word) {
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
  // Of a typed word only the first characters count.
  return parseNumber(rest.substr(0, std::min(length, NumberWordLimit)));
}

void discardLine(Console& console) { console.takeInput(console.untakenInput().size()); }

void writeNumberAndText(Console& console, std::int32_t value, std::string_view text) {
  // The text goes after the number where it fits; a longer one follows it.
  constexpr std::size_t NumberRoom = 11;
  std::array<char, NumberRoom + 21> run;
  if (text.size() > run.size() - NumberRoom) {
    writeNumber(console, value);
    console.writeText(text);
    return;
  }
  char* const numberEnd = run.data() + NumberRoom;
  char* const start = placeNumber(value, numberEnd);
  std::copy(text.begin(), text.end(), numberEnd);
  console.writeText(std::string_view(start, static_cast<std::size_t>(numberEnd - start) + text.size()));
}

void writeNumberInField(Console& console, std::int32_t value, int width) {
  // Right to left: the digits, the sign, then the blanks that fit, so that a
  // number and its field go to the console as one run.
  std::array<char, 32> text;
  std::size_t start =
      static_cast<std::size_t>(placeNumber(value, text.data() + text.size()) - text.data());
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
