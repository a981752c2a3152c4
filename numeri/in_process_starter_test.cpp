/*
 * Runs programs made of small lambdas through the in-process starter, on a scripted device. One
 * test compares the outcome of each way to end with what is expected; the other goes through the
 * real menu and checks both the screen that the program met and the menu drawn after it. The
 * programs report through the global seen, which look() fills.
 */
#include "in_process_starter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "break_key.h"
#include "numeri.h"
#include "program_basics.h"
#include "scripted_console.h"

namespace numeri {
namespace {

using testing::ScriptedConsole;

// What the last program run saw of its console at its start.
struct FirstSight {
  bool cursorVisible = false;
  std::uint8_t attribute = 0;
  std::string firstRow;
};
// Each call of look() overwrites this, so read it only after the run of interest.
FirstSight seen;

void look(Console& console) {
  seen = {console.screen().cursorVisible(), console.screen().attribute(),
          console.screen().rowText(1)};
}

// One program for each way to end: a plain return, a wait for a key that the break key cuts short,
// a fatal error and an unexpected exception.
constexpr InProcessProgram Programs[] = {
    {"ends", [](Console& console) {
       look(console);
       console.writeText("fatto");
     }},
    {"waits", [](Console& console) {
       look(console);
       console.readKey();
     }},
    {"fails", [](Console& console) {
       look(console);
       throw FatalError("manca il file numprimi.fil");
     }},
    {"faults", [](Console&) { throw std::logic_error("tabella vuota"); }},
};

struct StarterCase {
  const char* name;
  ProgramOutcome::Kind kind;
  int status;
  const char* errorLine;
};

TEST(InProcessStarter, EndsAsTheEntryHelperEndsAProcess) {
  const StarterCase cases[] = {
      {"ends", ProgramOutcome::Kind::Exited, ExitNormal, ""},
      {"waits", ProgramOutcome::Kind::Exited, ExitBreak, ""},
      {"fails", ProgramOutcome::Kind::Exited, ExitFatal, "fails: manca il file numprimi.fil"},
      {"faults", ProgramOutcome::Kind::Exited, ExitFatal, "faults: errore interno: tabella vuota"},
      {"nowhere", ProgramOutcome::Kind::Missing, 0, ""},
  };
  for (const StarterCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDevice device;
    // The break key is queued in every case, but only "waits" reads a key, so the others end by
    // themselves.
    device.press(Key::character(BreakKeyCode));
    InProcessStarter starter(device, Programs);
    const ProgramOutcome outcome = starter.run(c.name);
    EXPECT_EQ(outcome.kind, c.kind);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.errorLine, c.errorLine);
    // The request must be cleared after "waits", or the launcher would take the break as its own.
    EXPECT_FALSE(breakRequested());
  }
}

TEST(InProcessStarter, EachProgramStartsOnAFreshScreenAndTheMenuComesBackWithItsMessage) {
  ScriptedConsole s;
  // "fails" under the key of the first program of the menu.
  constexpr InProcessProgram failing[] = {{"fattori", Programs[2].run}};
  // The name given in this table, not "fails", is what the menu looks up and what stands before
  // the error text.
  InProcessStarter failingStarter(s.device, failing);
  s.type("1");
  s.run([&](Console& c) { Numeri(failingStarter).run(c); });

  EXPECT_TRUE(seen.cursorVisible);  // the menu hides it
  EXPECT_EQ(seen.attribute, LightGrey);
  EXPECT_EQ(seen.firstRow, "");
  EXPECT_NE(s.row(3).find("N U M E R I"), std::string::npos);
  EXPECT_NE(s.row(Numeri::MessageRow).find("fattori: manca il file numprimi.fil"), std::string::npos);
}

}  // namespace
}  // namespace numeri
