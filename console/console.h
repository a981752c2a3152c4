// The operations the programs call: the PC console on top of the Screen model
// and a Device.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "break_key.h"
#include "device.h"
#include "screen.h"

namespace numeri {

// The typed line that readNumber works through.
struct InputLine {
  static constexpr int Capacity = 255;
  std::array<char, Capacity> chars{};
  int length = 0;
  int position = 0;  // the next character not yet taken

  std::string_view text() const { return {chars.data(), static_cast<std::size_t>(length)}; }
};

class Console {
 public:
  // How long one keyWaiting looks for a key, so that polling loops do not spin.
  static constexpr int PollMilliseconds = 10;

  explicit Console(Device& device);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  void clearScreen();
  void moveCursor(int column, int row);
  int cursorColumn();
  // In a character set without some accented vowel, the text is written with
  // that vowel in its apostrophe form (è as e'), one character a cell.
  void writeText(std::string_view text) {
    checkBreak();
    if (apostrophes_)
      writeWithApostrophes(text);
    else
      screen_.writeText(text);
    changed();
  }
  // Whether the user's character set shows a CP437 character: a program with
  // room on its row writes a stand-in of its own for one it does not (^2 for ²).
  bool shows(std::uint8_t cp437) const { return charsetHas(charset_, cp437); }
  // Whether the device takes answers; when it does not, answer() does
  // nothing and a program need not make one.
  bool takesAnswers() const { return device_.takesAnswers(); }
  // Hands the device the answer just written.
  void answer(const Answer& written) {
    if (device_.takesAnswers()) device_.answer(screen_, written);
  }
  void writeLine();
  // Reads a line with echo and Backspace, at most 255 characters, ended by
  // Enter; the cursor is then at column 1 of the next row. The line becomes
  // the current input line.
  std::string_view readLine();
  // One key without echo; an extended key comes as 0, then its scan code.
  std::uint8_t readKey();
  // Whether a key is waiting; the key stays for the next readKey or readLine.
  bool keyWaiting();
  void setTextColor(int colour);
  void setBackground(int colour);
  void showCursor(bool visible);

  const Screen& screen() const { return screen_; }
  // The typed line readNumber works through: the part not yet taken, and
  // taking count more of its characters (never past its end).
  const InputLine& inputLine() const { return input_; }
  std::string_view untakenInput() const { return input_.text().substr(input_.position); }
  void takeInput(std::size_t count);

  // For a program about to block outside the console (opening a file): what
  // it wrote is shown now.
  void showNow();
  // Waits until fd has data, or its end, to read; meanwhile the screen shows
  // and the break key and the signals end the program as at a key wait.
  void waitForFile(int fd);

  // After the break key: waiting keys dropped, "^C" and a line end written.
  void writeBreakMark();
  // Hands the final screen to the device.
  void finish();
  // Around a child process that uses the same terminal.
  void lendTerminal() { device_.lendTerminal(screen_); }
  void reclaimTerminal() { device_.reclaimTerminal(screen_); }

 private:
  void checkBreak() {
    if (breakRequested()) throw BreakKey{};
  }
  [[noreturn]] void breakNow();
  Key takeKey();
  void changed() {
    if (watchesChanges_) device_.screenChanged(screen_);
  }
  void eraseLastTyped();
  void writeWithApostrophes(std::string_view text);

  Device& device_;
  const bool watchesChanges_;
  const Charset charset_;
  const bool apostrophes_;
  Screen screen_;
  std::optional<Key> waiting_;
  std::optional<std::uint8_t> pendingScan_;
  InputLine input_;
};

}  // namespace numeri
