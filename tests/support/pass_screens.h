// For tests that hold the command-line form against the dialogue: runs a
// program over many passes in one go and keeps the screen as it stands at
// each repeat question, when a pass's answer is complete.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "break_key.h"
#include "console.h"
#include "cp437.h"
#include "scripted_device.h"

namespace numeri::testing {

class PassScreenDevice : public ScriptedDevice {
 public:
  explicit PassScreenDevice(std::function<bool(const Screen&)> atQuestion)
      : atQuestion_(std::move(atQuestion)) {}

  KeyEvent nextKey(const Screen& screen, int timeoutMs) override {
    // The question may ask more than once for the same key: one screen per pass.
    if (atQuestion_(screen) && !waiting_) passes.push_back(screen);
    waiting_ = atQuestion_(screen);
    return ScriptedDevice::nextKey(screen, timeoutMs);
  }

  std::vector<Screen> passes;

 private:
  std::function<bool(const Screen&)> atQuestion_;
  bool waiting_ = false;
};

// The row of "Ancora? (s/n)" when the program waits for its answer, else 0.
inline int repeatQuestionRow(const Screen& screen) {
  for (const int row : {screen.cursorRow(), screen.cursorRow() - 1})
    if (row >= 1 && screen.rowText(row) == "Ancora? (s/n)") return row;
  return 0;
}

// The screens of the passes of a program answering each typed text in turn.
template <class Program>
std::vector<Screen> passScreens(std::unique_ptr<Program> program, std::string_view typed,
                                std::function<bool(const Screen&)> atQuestion =
                                    [](const Screen& s) { return repeatQuestionRow(s) != 0; }) {
  PassScreenDevice device(std::move(atQuestion));
  device.type(typed);
  Console console(device);
  try {
    program->run(console);
  } catch (const BreakKey&) {
    clearBreak();
  }
  return device.passes;
}

// A screen row as UTF-8, trailing blanks dropped.
inline std::string rowOf(const Screen& screen, int row) { return cp437ToUtf8(screen.rowText(row)); }

}  // namespace numeri::testing
