// One step of schoolbook long division, shared by periodo and sviluppo.
#pragma once

#include <cstdint>

namespace numeri {

// From remainder, the next decimal digit of the quotient by divisor and the new
// remainder. Needs divisor ≥ 1; with 0 ≤ remainder < divisor the digit is 0..9
// and the new remainder again lies in 0..divisor − 1. The product remainder × 10
// is formed in 64 bits, so it is exact for every 32-bit remainder.
void digitStep(std::int32_t divisor, std::int32_t& remainder, std::int8_t& digit);

}  // namespace numeri
