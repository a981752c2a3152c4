// cubicifre on arbitrary keys.
#include "cubicifre.h"
#include "program_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return numeri::fuzzProgram<numeri::Cubicifre>(data, size);
}
