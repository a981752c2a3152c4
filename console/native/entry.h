// The shared entry of every program: picks the device, answers --help and
// --version, turns the break key and fatal errors into exit statuses.
#pragma once

#include <memory>

#include "console.h"
#include "program_basics.h"
#include "program_ending.h"

namespace numeri {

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
