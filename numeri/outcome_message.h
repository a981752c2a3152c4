// What the launcher's menu says after a program it started: nothing after a
// normal end or the break key, else why the program did not run or stopped.
#pragma once

#include <string>
#include <string_view>

#include "program_starter.h"

namespace numeri {

// CP437, at most 78 characters (the inside of the frame); empty when all went well.
std::string outcomeMessage(std::string_view name, const ProgramOutcome& outcome);

}  // namespace numeri
