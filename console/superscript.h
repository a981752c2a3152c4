// A number raised, in UTF-8 superscript digits (2³⁰): the school notation
// of an exponent where the text is Unicode.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace numeri {

inline void appendSuperscript(std::string& text, std::int64_t value) {
  static constexpr std::array<std::string_view, 10> Digits{"⁰", "¹", "²", "³", "⁴",
                                                          "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::array<char, 24> digits{};
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  for (const char* digit = digits.data(); digit != end; ++digit)
    text += *digit == '-' ? std::string_view("⁻") : Digits[static_cast<std::size_t>(*digit - '0')];
}

}  // namespace numeri
