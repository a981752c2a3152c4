/*
 * Builds pieces of text by appending to the caller's string, so calls follow one another and what
 * the string already holds stays. Powers, lists and counts all write their numbers through
 * appendNumber.
 */
#include "words.h"

#include <charconv>

#include "superscript.h"

namespace numeri {

void appendNumber(std::string& text, std::int64_t value) {
  // The longest value, -9223372036854775808, takes 20 characters, so the conversion fits and its
  // error code needs no check.
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, static_cast<std::size_t>(end - digits));
}

void appendPower(std::string& text, std::int64_t base, std::int64_t exponent) {
  appendNumber(text, base);
  if (exponent >= 2) appendSuperscript(text, exponent);
}

void appendFactorization(std::string& text, std::span<const std::int32_t> primes,
                         std::span<const std::int32_t> exponents) {
  if (primes.empty()) text += '1';
  for (std::size_t i = 0; i < primes.size(); ++i) {
    if (i > 0) text += " · ";
    // exponents is read at the index of primes, so it must be at least as long.
    appendPower(text, primes[i], exponents[i]);
  }
}

void appendList(std::string& text, std::span<const std::int32_t> values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Of the four values 1, 3, 2, 6 the one at i = 3 gets " e ", since 3 + 1 == 4.
    if (i > 0) text += i + 1 == values.size() ? " e " : ", ";
    appendNumber(text, values[i]);
  }
}

void appendCount(std::string& text, std::int64_t count, std::string_view one, std::string_view many) {
  appendNumber(text, count);
  text += ' ';
  text += count == 1 ? one : many;
}

}  // namespace numeri
