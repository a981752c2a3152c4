// The shared entry of every program: picks the device, answers --help and
// --version, turns the break key and fatal errors into exit statuses.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console.h"

namespace numeri {

struct ProgramInfo {
  std::string_view name;     // the executable's name
  std::string_view summary;  // one Italian line for --help (UTF-8)
  // Runs other programs on its own standard input (the launcher): in a pipe
  // it must then read key by key, leaving the rest to them.
  bool startsPrograms = false;
};

// Set by the launcher for the programs it starts: in a pipe they too read key
// by key, so the keys after theirs are still there for the launcher.
inline constexpr const char* SharedInputVariable = "NUMERI_SHARED_INPUT";

// A condition the program cannot work under (a missing data file, a terminal
// it cannot drive). The message is Italian UTF-8 and goes to standard error.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int ExitNormal = 0;
inline constexpr int ExitFatal = 1;
inline constexpr int ExitUsage = 2;
inline constexpr int ExitBreak = 255;

using ProgramBody = void (*)(Console&);

int runEntry(int argc, char** argv, const ProgramInfo& info, ProgramBody body);

// main() of every program: return runProgram<Fattori>(argc, argv);
template <class Program>
int runProgram(int argc, char** argv) {
  return runEntry(argc, argv, Program::Info, [](Console& console) {
    // Fresh for each run; tables can be large, so not on the stack.
    auto program = std::make_unique<Program>();
    program->run(console);
  });
}

}  // namespace numeri
