// fattori's answer: the number and the prime factors written after " = ",
// each with its exponent.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "answer.h"

namespace numeri {

class FactorizationAnswer final : public Answer {
 public:
  // Below 2^31 a number has at most 9 distinct prime factors.
  static constexpr int MostFactors = 16;

  void start(std::int32_t n) {
    n_ = n;
    count_ = 0;
  }
  // The next factor written: a prime (or 0, which is written as itself).
  void add(std::int32_t factor, std::int32_t exponent) {
    factors_[static_cast<std::size_t>(count_)] = factor;
    exponents_[static_cast<std::size_t>(count_)] = exponent;
    ++count_;
  }

  std::int32_t number() const { return n_; }
  std::span<const std::int32_t> factors() const { return {factors_.data(), size()}; }
  std::span<const std::int32_t> exponents() const { return {exponents_.data(), size()}; }

  void writeFacts(std::string& out) const override;
  void writePicture(std::string& out) const override;
  void writeTable(std::string& out) const override;
  void writeSpoken(std::string& out) const override;

 private:
  std::size_t size() const { return static_cast<std::size_t>(count_); }

  std::int32_t n_ = 0;
  std::array<std::int32_t, MostFactors> factors_{};
  std::array<std::int32_t, MostFactors> exponents_{};
  int count_ = 0;
};

}  // namespace numeri
