// A console on a ScriptedDevice for program tests: queue keys, run a program
// until it ends or its keys run out, then read rows and cells.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "break_key.h"
#include "console.h"
#include "scripted_device.h"

namespace numeri::testing {

class ScriptedConsole {
 public:
  // A console whose screen is shown in charset.
  explicit ScriptedConsole(Charset charset = Charset::Utf8);
  ~ScriptedConsole();

  // Types UTF-8 text as keys ('\n' is Enter).
  void type(std::string_view utf8);
  void press(Key key) { device.press(key); }
  void pressExtended(std::uint8_t scan) { device.press(Key::scanCode(scan)); }

  // Runs body on the console; true when it returned by itself, false when it
  // unwound because the keys ran out.
  template <class Body>
  bool run(Body&& body) {
    try {
      body(console);
      return true;
    } catch (const BreakKey&) {
      clearBreak();
      return false;
    }
  }

  // Runs a fresh Program, made from arguments.
  template <class Program, class... Arguments>
  bool runProgram(Arguments&&... arguments) {
    auto program = std::make_unique<Program>(std::forward<Arguments>(arguments)...);
    return run([&](Console& c) { program->run(c); });
  }

  // A row as UTF-8, trailing blanks dropped.
  std::string row(int row) const;
  // Rows first to last as they read, each ended by "\n", for comparing a
  // block of the screen with one literal.
  std::string rows(int first, int last) const;
  // The whole screen in the same form, down to its last row holding text.
  std::string text() const;
  const Cell& cell(int column, int row) const { return console.screen().cell(column, row); }
  int cursorColumn() const { return console.screen().cursorColumn(); }
  int cursorRow() const { return console.screen().cursorRow(); }
  const Screen& screen() const { return console.screen(); }

  ScriptedDevice device;
  Console console;
};

// A fresh Program, made from arguments, on the keys typed (UTF-8), on a
// device that keeps its answers.
template <class Program, class... Arguments>
void runKeepingAnswers(ScriptedConsole& s, std::string_view typed, Arguments&&... arguments) {
  s.device.recordAnswers();
  s.type(typed);
  s.runProgram<Program>(std::forward<Arguments>(arguments)...);
}

// The facts of every answer such a run hands its device.
template <class Program, class... Arguments>
std::vector<std::string> answersOf(std::string_view typed, Arguments&&... arguments) {
  ScriptedConsole s;
  runKeepingAnswers<Program>(s, typed, std::forward<Arguments>(arguments)...);
  return s.device.answers();
}

// Every answer such a run hands its device, as the device keeps them.
template <class Program, class... Arguments>
ScriptedDevice recordedAnswers(std::string_view typed, Arguments&&... arguments) {
  ScriptedConsole s;
  runKeepingAnswers<Program>(s, typed, std::forward<Arguments>(arguments)...);
  return s.device;
}

// How each of them is said.
template <class Program, class... Arguments>
std::vector<std::string> spokenAnswersOf(std::string_view typed, Arguments&&... arguments) {
  ScriptedConsole s;
  runKeepingAnswers<Program>(s, typed, std::forward<Arguments>(arguments)...);
  return s.device.spokenAnswers();
}

// UTF-8 text as CP437 bytes, for comparing with screen contents.
std::string toCp437(std::string_view utf8);

}  // namespace numeri::testing
