// What the launcher's menu says after a program it started: nothing after a
// normal end or the break key, else why the program did not run or stopped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "program_starter.h"

namespace numeri {

inline constexpr std::size_t OutcomeWidth = 78;  // the inside of the frame
inline constexpr std::size_t OutcomeLines = 4;   // the rows below the menu's entries

// CP437 rows of at most OutcomeWidth characters, the words wrapped, at most
// OutcomeLines of them; none when all went well.
std::vector<std::string> outcomeMessage(std::string_view name, const ProgramOutcome& outcome);

}  // namespace numeri
