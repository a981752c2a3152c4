// Output that cannot be written (a full disk, a closed standard output, a pipe
// whose reader has gone) never passes for success: the program ends with
// ExitUnwritable and says so in one line on standard error.
#pragma once

#include <string_view>

namespace numeri {

// Flushes the C standard output; false when anything written through it was lost.
bool flushStandardOutput() noexcept;

// "<program>: non si può scrivere sull'uscita standard." on standard error.
void reportUnwritableOutput(std::string_view program) noexcept;

// A standard descriptor that is closed is taken by /dev/null, so that no file
// the program opens lands on it: a closed input reads as ended, a closed
// output refuses every write (opened read-only), a closed error discards.
void reserveStandardDescriptors() noexcept;

}  // namespace numeri
