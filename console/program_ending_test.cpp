/*
 * Runs small program bodies through runToItsEnd and compares the status, the message and the last
 * row left on the screen. Each case has a device and console of its own, but the break request
 * outlives them and is cleared between cases.
 */
#include "program_ending.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "break_key.h"
#include "scripted_device.h"

namespace numeri {
namespace {

int noSignal() noexcept { return 0; }
// SIGHUP is 1, so the cases with this query expect 128 + 1 = 129.
int hangUp() noexcept { return SIGHUP; }

// The last row holding text, "" for a blank screen.
std::string lastText(const Screen& screen) {
  // 0 means that no row holds text, so it is not passed on as a row number.
  const int row = screen.lastTextRow();
  return row == 0 ? "" : screen.rowText(row);
}
TEST(ProgramEnding, EveryWayOutHasItsStatusAndMessage) {
  struct Case {
    const char* way;
    ProgramBody body;
    EndingSignal signal;
    int status;
    const char* message;
    const char* lastRow;
  };
  const Case cases[] = {
      {"its own end", [](Console& c) { c.writeText("fatto"); }, noSignal, ExitNormal, "", "fatto"},
      {"the break key", [](Console& c) { c.readKey(); }, noSignal, ExitBreak, "", "^C"},
      {"the break key, no signal query", [](Console& c) { c.readKey(); }, nullptr, ExitBreak, "",
       "^C"},
      {"a signal from outside", [](Console& c) { c.readKey(); }, hangUp, ExitSignalBase + SIGHUP,
       "", ""},
      {"the break key after the last console operation",
       [](Console& c) {
         c.writeText("fatto");
         // The body still returns normally: runToItsEnd sees the request only after finish(), too
         // late for a "^C" under the text.
         requestBreak();
       },
       noSignal, ExitBreak, "", "fatto"},
      {"a signal after the last console operation",
       [](Console& c) {
         c.writeText("fatto");
         requestBreak();
       },
       hangUp, ExitSignalBase + SIGHUP, "", "fatto"},
      {"a fatal error", [](Console&) { throw FatalError("manca il file numprimi.fil"); }, noSignal,
       ExitFatal, "prova: manca il file numprimi.fil", ""},
      {"a fault, its text filtered",
       [](Console&) { throw std::logic_error("tabella\x1b]0;x\x07 vuota"); }, noSignal, ExitFatal,
       "prova: errore interno: tabella?]0;x? vuota", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    ScriptedDevice device;  // no keys: the first wait ends as the break key does
    Console console(device);
    const ProgramEnding ending = runToItsEnd(console, "prova", c.body, Charset::Utf8, c.signal);
    EXPECT_EQ(ending.status, c.status);
    // In the fault's text each control byte comes out as one "?"; a FatalError's message is passed
    // on unfiltered.
    EXPECT_EQ(ending.message, c.message);
    EXPECT_EQ(lastText(console.screen()), c.lastRow);
    // Holds for the bodies that throw too, since runToItsEnd catches first and finishes the
    // console afterwards.
    EXPECT_TRUE(device.finished());
    // Left set, the request would give a later body that ends normally the status of a break.
    clearBreak();
  }
}

}  // namespace
}  // namespace numeri
