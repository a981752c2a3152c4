#include "in_process_starter.h"

#include <exception>
#include <string>

#include "break_key.h"
#include "program_basics.h"

namespace numeri {

namespace {

ProgramOutcome failed(std::string_view name, std::string_view what) {
  return {ProgramOutcome::Kind::Exited, ExitFatal, std::string(name) + ": " + std::string(what)};
}

}  // namespace

ProgramOutcome InProcessStarter::run(std::string_view name) {
  const InProcessProgram* program = nullptr;
  for (const InProcessProgram& candidate : programs_)
    if (candidate.name == name) program = &candidate;
  if (program == nullptr) return {ProgramOutcome::Kind::Missing};

  Console console(device_);
  ProgramOutcome outcome;
  try {
    program->run(console);
  } catch (const BreakKey&) {
    console.writeBreakMark();
    clearBreak();
    outcome.status = ExitBreak;
  } catch (const FatalError& error) {
    outcome = failed(name, error.what());
  } catch (const std::exception& error) {
    outcome = failed(name, std::string("errore interno: ") + error.what());
  }
  console.finish();
  return outcome;
}

}  // namespace numeri
