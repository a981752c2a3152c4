/*
 * Carries out the programs' console calls on the Screen model and tells the device of changes if
 * it watches them. Keys come the other way, from the device through takeKey, and may be held for a
 * later call: waiting_ keeps a key that keyWaiting saw, pendingScan_ the second half of an
 * extended key. A break, requested by signal or typed, leaves these calls as a BreakKey exception.
 */
#include "console.h"

#include <algorithm>

#include "break_key.h"

namespace numeri {

// apostrophes_ is computed from charset_, which must stay declared before it. The device is held
// by reference and must outlive the console.
Console::Console(Device& device)
    : device_(device),
      watchesChanges_(device.watchesChanges()),
      charset_(device.charset()),
      apostrophes_(needsApostrophes(charset_)) {
  screen_.setRowSink(&device_);
}

Console::~Console() { screen_.setRowSink(nullptr); }

void Console::breakNow() {
  // The flag stays set after the throw, so checkBreak throws again at later operations until
  // clearBreak.
  requestBreak();
  throw BreakKey{};
}

void Console::clearScreen() {
  checkBreak();
  screen_.clear();
  changed();
}

void Console::moveCursor(int column, int row) {
  checkBreak();
  screen_.moveCursor(column, row);
  changed();
}

int Console::cursorColumn() {
  checkBreak();
  return screen_.cursorColumn();
}

// Copies unchanged runs whole and breaks them only at a vowel the set lacks: "perché" in Ascii is
// written as "perch", then "e'".
void Console::writeWithApostrophes(std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    if (byte < 0x80) continue;
    const std::string_view form = apostropheForm(byte);
    if (form.empty() || shows(byte)) continue;
    screen_.writeText(text.substr(start, i - start));
    screen_.writeText(form);
    start = i + 1;
  }
  screen_.writeText(text.substr(start));
}

void Console::writeLine() {
  checkBreak();
  screen_.newLine();
  changed();
}

void Console::setTextColor(int colour) {
  checkBreak();
  screen_.setTextColor(colour);
}

void Console::setBackground(int colour) {
  checkBreak();
  screen_.setBackground(colour);
}

void Console::showCursor(bool visible) {
  checkBreak();
  screen_.setCursorVisible(visible);
  changed();
}

Key Console::takeKey() {
  if (waiting_) {
    const Key key = *waiting_;
    waiting_.reset();
    return key;
  }
  for (;;) {
    checkBreak();
    const KeyEvent event = device_.nextKey(screen_, WaitForever);
    // The end of the input counts as a break, since no key could ever end the wait.
    if (event.status == KeyStatus::Ended) breakNow();
    if (event.status == KeyStatus::Ready) {
      // An extended key's scan code may equal BreakKeyCode without being the break key.
      if (!event.key.extended && event.key.code == BreakKeyCode) breakNow();
      return event.key;
    }
  }
}

std::uint8_t Console::readKey() {
  checkBreak();
  if (pendingScan_) {
    const std::uint8_t scan = *pendingScan_;
    pendingScan_.reset();
    return scan;
  }
  const Key key = takeKey();
  if (key.extended) {
    pendingScan_ = key.code;
    return 0;
  }
  return key.code;
}

bool Console::keyWaiting() {
  checkBreak();
  if (waiting_ || pendingScan_) return true;
  const KeyEvent event = device_.nextKey(screen_, PollMilliseconds);
  if (event.status == KeyStatus::Ended) breakNow();
  if (event.status != KeyStatus::Ready) return false;
  if (!event.key.extended && event.key.code == BreakKeyCode) breakNow();
  waiting_ = event.key;
  return true;
}

std::string_view Console::readLine() {
  checkBreak();
  // Drops the scan code of an extended key whose 0 was already read, or a later readKey would
  // return it. A key held in waiting_ is kept and becomes part of the line.
  pendingScan_.reset();
  input_.length = 0;
  input_.position = 0;
  for (;;) {
    const Key key = takeKey();
    if (key.extended) continue;
    if (key.code == EnterKey) break;
    if (key.code == BackspaceKey) {
      if (input_.length > 0) {
        --input_.length;
        eraseLastTyped();
      }
      continue;
    }
    const bool typable = key.code >= ' ' || key.code == TabKey;
    // A full line ignores further characters but still takes Backspace and Enter.
    if (!typable || key.code == 127 || input_.length == InputLine::Capacity) continue;
    input_.chars[input_.length++] = static_cast<char>(key.code);
    // A tab separates words like a blank and shows as one.
    screen_.writeChar(key.code == TabKey ? ' ' : key.code);
    changed();
  }
  screen_.newLine();
  changed();
  return input_.text();
}

void Console::takeInput(std::size_t count) {
  input_.position += static_cast<int>(std::min(count, untakenInput().size()));
}

void Console::eraseLastTyped() {
  int column = screen_.cursorColumn() - 1;
  int row = screen_.cursorRow();
  // From column 1 the character to erase is the last of the row above; on row 1 the row stays 1.
  if (column < 1) {
    column = ScreenColumns;
    row = row > 1 ? row - 1 : 1;
  }
  screen_.moveCursor(column, row);
  screen_.writeChar(' ');
  screen_.moveCursor(column, row);
  changed();
}

void Console::showNow() {
  checkBreak();
  device_.showNow(screen_);
}

void Console::waitForFile(int fd) {
  for (;;) {
    checkBreak();
    if (device_.waitForFile(screen_, fd)) return;
  }
}

// Writes without checkBreak, which would throw again while the break flag is still set.
void Console::writeBreakMark() {
  device_.dropKeys();
  waiting_.reset();
  pendingScan_.reset();
  screen_.writeText("^C");
  screen_.newLine();
  changed();
}

void Console::finish() { device_.finish(screen_); }

}  // namespace numeri
