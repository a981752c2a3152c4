// For tests: the numprimi.fil generated in the build tree (NUMERI_BIN_DIR is
// defined by the test target).
#pragma once

#include <filesystem>
#include <vector>

#include "prime_table.h"
#include "scripted_console.h"

namespace numeri::testing {

inline std::vector<std::filesystem::path> builtPrimeFileDirectories() { return {NUMERI_BIN_DIR}; }

// Fills table from the built file, loading screen and all.
inline void loadBuiltPrimeTable(PrimeTable& table) {
  ScriptedConsole s;
  s.run([&](Console& console) { loadPrimeTable(console, "", 1, table, builtPrimeFileDirectories()); });
}

// Runs a fresh Program that loads the prime table, from the built file, on
// the keys queued so far.
template <class Program>
bool runWithBuiltPrimeTable(ScriptedConsole& s) {
  return s.runProgram<Program>(builtPrimeFileDirectories());
}

}  // namespace numeri::testing
