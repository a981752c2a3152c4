// indovina on arbitrary keys.
#include "indovina.h"
#include "program_fuzz.h"

// The nullptr means that indovina's transcript gets no check of its own.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return numeri::fuzzProgram<numeri::Indovina>(data, size, nullptr);
}
