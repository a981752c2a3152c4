// crivello on arbitrary keys.
#include "crivello.h"
#include "program_fuzz.h"

// Passes nullptr for the transcript check, so no rule about the results is applied.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return numeri::fuzzProgram<numeri::Crivello>(data, size, nullptr);
}
