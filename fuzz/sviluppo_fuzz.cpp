// sviluppo on arbitrary keys.
#include "sviluppo.h"
#include "program_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return numeri::fuzzProgram<numeri::Sviluppo>(data, size, nullptr);
}
