// sviluppo's answer: the fraction, the digits asked for, the integer part,
// the first digits written and how often each digit 0..9 was written.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "answer.h"
#include "wasm_byte_loops.h"

namespace numeri {

class ExpansionAnswer final : public Answer {
 public:
  static constexpr int FirstDigitsKept = 32;

  void start(std::int32_t n, std::int32_t d, std::int32_t digitsAsked, std::int32_t quotient) {
    n_ = n;
    d_ = d;
    digitsAsked_ = digitsAsked;
    quotient_ = quotient;
    written_ = 0;
    counts_.fill(0);
  }
  // The next digits written ('0'..'9'); a long expansion gives millions of
  // them, so each costs one count, and in the page sixteen cost one step.
  void addDigits(std::string_view digits) {
    const auto kept = static_cast<std::size_t>(written_);
    if (kept < firstDigits_.size())
      digits.copy(firstDigits_.data() + kept, firstDigits_.size() - kept);
    written_ += static_cast<std::int32_t>(digits.size());
#if defined(__wasm_simd128__)
    digits.remove_prefix(wasm::countDigits(digits, counts_));
#endif
    for (const char digit : digits) ++counts_[static_cast<std::size_t>(digit - '0')];
  }

  std::int32_t numerator() const { return n_; }
  std::int32_t denominator() const { return d_; }
  std::int32_t quotient() const { return quotient_; }
  std::int32_t written() const { return written_; }
  std::string_view firstDigits() const;
  const std::array<std::int32_t, 10>& counts() const { return counts_; }

  void writeFacts(std::string& out) const override;
  void writePicture(std::string& out) const override;
  void writeTable(std::string& out) const override;
  void writeSpoken(std::string& out) const override;

 private:
  std::int32_t n_ = 0;
  std::int32_t d_ = 1;
  std::int32_t digitsAsked_ = 0;
  std::int32_t quotient_ = 0;
  std::int32_t written_ = 0;
  std::array<char, FirstDigitsKept> firstDigits_{};
  std::array<std::int32_t, 10> counts_{};
};

}  // namespace numeri
