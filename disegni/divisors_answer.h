// divisori's answer: the number, its prime factors with their exponents, and
// its divisors in increasing order, seen in the program's own tables.
#pragma once

#include <cstdint>
#include <span>

#include "answer.h"

namespace numeri {

class DivisorsAnswer final : public Answer {
 public:
  DivisorsAnswer(std::span<const std::int32_t> factors, std::span<const std::int32_t> exponents,
                 std::span<const std::int32_t> divisors)
      : factors_(factors), exponents_(exponents), divisors_(divisors) {}

  // The largest divisor.
  std::int32_t number() const { return divisors_.back(); }
  std::span<const std::int32_t> factors() const { return factors_; }
  std::span<const std::int32_t> exponents() const { return exponents_; }
  std::span<const std::int32_t> divisors() const { return divisors_; }

  void writeFacts(std::string& out) const override;
  void writePicture(std::string& out) const override;
  void writeTable(std::string& out) const override;
  void writeSpoken(std::string& out) const override;

 private:
  std::span<const std::int32_t> factors_;
  std::span<const std::int32_t> exponents_;
  std::span<const std::int32_t> divisors_;
};

}  // namespace numeri
