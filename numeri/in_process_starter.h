// The starter of the browser edition, where the programs are objects in the
// same module: the chosen one runs on a console of its own on the launcher's
// device, so it starts on a fresh screen as a new process would, and it ends
// as the entry helper ends a process (the break key, a fatal error or an
// unexpected fault become the outcome that the launcher reports).
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "console.h"
#include "program_basics.h"
#include "program_ending.h"
#include "program_starter.h"

namespace numeri {

struct InProcessProgram {
  std::string_view name;
  ProgramBody run;
};

// The run of a program object, created afresh for each run (tables can be
// large, so not on the stack).
template <class Program>
void runFreshProgram(Console& console) {
  auto program = std::make_unique<Program>();
  program->run(console);
}

// The in-process table of a list of program objects.
template <class... Programs>
constexpr std::array<InProcessProgram, sizeof...(Programs)> inProcessPrograms(ProgramList<Programs...>) {
  return {{{Programs::Info.name, &runFreshProgram<Programs>}...}};
}

class InProcessStarter : public ProgramStarter {
 public:
  InProcessStarter(Device& device, std::span<const InProcessProgram> programs)
      : device_(device), programs_(programs) {}

  ProgramOutcome run(std::string_view name) override;

 private:
  Device& device_;
  std::span<const InProcessProgram> programs_;
};

}  // namespace numeri
