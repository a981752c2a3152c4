// divisori on arbitrary keys, with the numprimi.fil of the build tree.
#include "divisori.h"
#include "program_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::filesystem::path> primeFile{NUMERI_BIN_DIR};
  return numeri::fuzzProgram<numeri::Divisori>(data, size, primeFile);
}
