// Long division several digits at a time: a block's digits are worked out on
// independent chains, each digit and remainder those of digitStep.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace numeri {

// One remainder chain waits on its products at every digit, so a single chain
// keeps the processor idle most of the time. A block starts Lanes chains at
// the remainders LaneDigits steps apart (remainder × 10^(j × LaneDigits) mod
// divisor) and runs them side by side; the last chain ends at the remainder
// after the whole block.
class DigitLanes {
 public:
  static constexpr int Lanes = 8;
  static constexpr int LaneDigits = 40;
  static constexpr int BlockDigits = Lanes * LaneDigits;
  // The largest divisor: the chains' reciprocal gives every digit exactly
  // while 10 × divisor² stays within 2^60.
  static constexpr std::int32_t Largest = 214748365;

  // 1 ≤ divisor ≤ Largest.
  explicit DigitLanes(std::int32_t divisor);

  // The next BlockDigits digits from remainder (0 ≤ remainder < divisor),
  // which becomes the remainder after them.
  void workBlock(std::int32_t& remainder);
  // The digits of the block just worked, in order, as the characters '0'..'9'
  // that are written: a block goes out as text, with no digit converted on
  // the way.
  std::string_view block() const { return {digits_.data(), digits_.size()}; }

 private:
  static constexpr int ReciprocalShift = 60;

  std::uint64_t divisor_;
  // ⌈2^60 / divisor⌉: the digit of t = 10 × remainder is (t × reciprocal_)
  // >> 60, one product that fits in 64 bits; the new remainder is t less a
  // multiple of the divisor from a table, with no second product.
  std::uint64_t reciprocal_;
  std::array<std::uint64_t, 10> multiples_{};
  // 10^(j × LaneDigits) mod divisor: where chain j starts from the block's remainder.
  std::array<std::uint64_t, Lanes> jumps_{};
  std::array<char, BlockDigits> digits_{};
};

}  // namespace numeri
