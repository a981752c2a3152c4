// crivello's answer at each prime, and at its end: the prime whose multiples
// are about to be blanked (none at the end), and how many numbers the grid
// still shows. The sieve draws itself: this is said, not drawn.
#pragma once

#include <cstdint>

#include "answer.h"

namespace numeri {

class SieveAnswer final : public Answer {
 public:
  // prime 0: the sieve is done.
  SieveAnswer(std::int16_t prime, std::int16_t numbersLeft) : prime_(prime), left_(numbersLeft) {}

  void writeFacts(std::string& out) const override;
  void writeSpoken(std::string& out) const override;

 private:
  std::int16_t prime_;
  std::int16_t left_;
};

}  // namespace numeri
