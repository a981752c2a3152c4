/*
 * Reads terminfo strings through ncurses and turns them into bytes ready to send, joining some
 * into the sequences that give the terminal back. The lookups use ncurses' current terminal, so
 * one must be set up first; the two functions that take a descriptor set up their own and free it.
 */
#include "terminal_caps.h"

#include "curses_functions.h"
#include "screen.h"

namespace numeri {

namespace {

// tigetstr gives null for a capability the terminal lacks and -1 for a name that is no string
// capability.
bool valid(const char* value) { return value != nullptr && value != reinterpret_cast<char*>(-1); }

// tputs passes its callback nothing but the byte, so the destination travels here, set just during
// sendable.
std::string* collected = nullptr;

int collect(int byte) {
  collected->push_back(static_cast<char>(byte));
  return byte;
}

// The bytes ncurses sends for a terminfo string: its padding ($<5>) done as
// the terminal needs, never written out as text.
std::string sendable(const char* value) {
  std::string bytes;
  collected = &bytes;
  curses().tputs(value, 1, collect);
  collected = nullptr;
  return bytes;
}

constexpr char CancelSequence = '\x18';  // ends any sequence cut short by a signal

}  // namespace

bool terminalTypeKnown(int fd) {
  int error = 0;
  // With a place for the error, setupterm returns on failure instead of ending the program.
  if (curses().setupterm(nullptr, fd, &error) != OK) return false;
  curses().del_curterm(curses().cur_term);
  return true;
}

std::string capability(const char* name) {
  const char* value = curses().tigetstr(name);
  return valid(value) ? sendable(value) : "";
}

bool hasCapability(const char* name) { return valid(curses().tigetstr(name)); }

void blankCapability(const char* name) {
  char* value = curses().tigetstr(name);
  // The string stays valid but empty: hasCapability still says true, while capability gives "".
  if (valid(value)) value[0] = '\0';
}

std::string cursorTo(int row, int column) {
  const char* cup = curses().tigetstr("cup");
  if (!valid(cup)) return "";
  const char* moved = curses().tiparm(cup, row, column);
  return moved != nullptr ? sendable(moved) : "";
}

std::string resetBytes() {
  std::string bytes = capability("sgr0") + capability("op") + capability("cnorm");
  if (hasCapability("Ss")) bytes += CursorDefaultShape;
  return bytes;
}

LeavingBytes leavingBytes() {
  const std::string quiet = CancelSequence + resetBytes();
  return {quiet + cursorTo(ScreenRows - 1, 0) + "\r\n", quiet};
}

LeavingBytes leavingBytesOf(int fd) {
  int error = 0;
  if (curses().setupterm(nullptr, fd, &error) != OK) return {};
  // Must come before del_curterm, which frees the strings being read.
  LeavingBytes bytes = leavingBytes();
  curses().del_curterm(curses().cur_term);
  return bytes;
}

}  // namespace numeri
