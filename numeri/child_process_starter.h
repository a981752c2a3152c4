// The real starter: the program is the executable of that name in one fixed
// directory, run with fork and execv (no shell, no search path) on the same
// terminal, and waited for.
#pragma once

#include <string>
#include <string_view>

#include "program_starter.h"

namespace numeri {

class ChildProcessStarter : public ProgramStarter {
 public:
  // The programs beside the running executable.
  ChildProcessStarter();
  explicit ChildProcessStarter(std::string directory);

  ProgramOutcome run(std::string_view name) override;

 private:
  std::string directory_;
};

}  // namespace numeri
