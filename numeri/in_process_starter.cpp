/*
 * Looks the name up in the table, runs that program to its end on a new console, and turns its
 * ending into an outcome.
 */
#include "in_process_starter.h"

#include <utility>

#include "break_key.h"
#include "program_ending.h"

namespace numeri {

ProgramOutcome InProcessStarter::run(std::string_view name) {
  const InProcessProgram* program = nullptr;
  // The search does not stop at a match, so the last of several equal names wins.
  for (const InProcessProgram& candidate : programs_)
    if (candidate.name == name) program = &candidate;
  if (program == nullptr) return {ProgramOutcome::Kind::Missing};

  Console console(device_);
  ProgramEnding ending = runToItsEnd(console, name, program->run, Charset::Utf8);
  // The launcher goes on after the break key.
  clearBreak();
  return {ProgramOutcome::Kind::Exited, ending.status, std::move(ending.message)};
}

}  // namespace numeri
