// Runs one of the suite's programs to its end and tells how it ended. An
// interface, so that the launcher's menu is tested without processes.
#pragma once

#include <string>
#include <string_view>

namespace numeri {

struct ProgramOutcome {
  enum class Kind {
    Exited,      // status is the exit status
    Killed,      // status is the signal that ended it
    Missing,     // no such executable beside the launcher
    NotStarted,  // it is there but could not be started
  };
  Kind kind = Kind::Exited;
  int status = 0;
  std::string errorLine{};  // the first line it wrote to standard error (UTF-8)
};

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // name is one of the suite's programs, never a text typed by the user.
  virtual ProgramOutcome run(std::string_view name) = 0;
};

}  // namespace numeri
