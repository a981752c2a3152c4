// One step of schoolbook long division, shared by periodo and sviluppo.
#pragma once

#include <cstdint>

namespace numeri {

// From remainder, the next decimal digit of the quotient by divisor and the new
// remainder. Needs divisor ≥ 1; with 0 ≤ remainder < divisor the digit is 0..9
// and the new remainder again lies in 0..divisor − 1. The product remainder × 10
// is formed in 64 bits, so it is exact for every 32-bit remainder.
void digitStep(std::int32_t divisor, std::int32_t& remainder, std::int8_t& digit);

// A divisor that stays the same for a whole expansion, with its reciprocal
// worked out once: the step then multiplies instead of dividing, and gives the
// same digit and remainder. For 1 ≤ divisor ≤ Largest, where the tenfold of
// every remainder below the divisor fits in 32 bits.
// The upper 64 bits of a × b from two 64-bit products of a's halves, which
// cannot overflow: (2^32 − 1)² + 2^32 − 1 < 2^64.
constexpr std::uint64_t highProductByHalves(std::uint64_t a, std::uint32_t b) {
  return ((a >> 32) * b + ((a & 0xffffffffu) * b >> 32)) >> 32;
}

class DigitDivisor {
 public:
  static constexpr std::int32_t Largest = 429496729;

  // Out of line: where the optimiser sees the tenfold reciprocal made from
  // the reciprocal, it multiplies by the reciprocal and then by ten instead,
  // which puts two more steps on every digit's wait for the remainder.
  [[gnu::noinline]] explicit constexpr DigitDivisor(std::int32_t divisor)
      : divisor_(static_cast<std::uint32_t>(divisor)),
        // ⌈2^64 / divisor⌉; for divisor 1 it wraps to 0, which is still
        // right, as the only remainder below 1 is 0.
        reciprocal_(UINT64_MAX / static_cast<std::uint32_t>(divisor) + 1),
        tenfoldReciprocal_(reciprocal_ * 10) {}

  // Quotient and remainder of 10 × remainder, exact for every t = 10 ×
  // remainder below 2^32 (Lemire, Kaser and Kurz, "Faster remainder by direct
  // computation", 2019). The new remainder is worked out from the remainder
  // itself, not from t, so that each step waits on two products only.
  std::uint32_t tenfoldQuotient(std::uint32_t remainder) const {
    return static_cast<std::uint32_t>(highProduct(reciprocal_, remainder * 10u));
  }
  std::uint32_t tenfoldRemainder(std::uint32_t remainder) const {
    const std::uint64_t fraction = tenfoldReciprocal_ * remainder;  // ≡ reciprocal × t mod 2^64
    return static_cast<std::uint32_t>(highProduct(fraction, divisor_));
  }
  std::uint32_t value() const { return divisor_; }

 private:
  // The upper 64 bits of the 96-bit product a × b.
  static std::uint64_t highProduct(std::uint64_t a, std::uint32_t b) {
#ifdef __wasm__
    // WebAssembly has no 128-bit product: the compiler would call a general
    // routine for it.
    return highProductByHalves(a, b);
#else
    __extension__ using Wide = unsigned __int128;
    return static_cast<std::uint64_t>((static_cast<Wide>(a) * b) >> 64);
#endif
  }

  std::uint32_t divisor_;
  std::uint64_t reciprocal_;
  std::uint64_t tenfoldReciprocal_;
};

inline void digitStep(const DigitDivisor& divisor, std::int32_t& remainder, std::int8_t& digit) {
  const auto r = static_cast<std::uint32_t>(remainder);
  digit = static_cast<std::int8_t>(divisor.tenfoldQuotient(r));
  remainder = static_cast<std::int32_t>(divisor.tenfoldRemainder(r));
}

}  // namespace numeri
