#include "terminal_caps.h"

#include "curses_functions.h"
#include <term.h>  // tputs

namespace numeri {

namespace {

bool valid(const char* value) { return value != nullptr && value != reinterpret_cast<char*>(-1); }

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
  tputs(value, 1, collect);
  collected = nullptr;
  return bytes;
}

}  // namespace

bool terminalTypeKnown(int fd) {
  int error = 0;
  if (setupterm(nullptr, fd, &error) != OK) return false;
  del_curterm(cur_term);
  return true;
}

std::string capability(const char* name) {
  const char* value = tigetstr(name);
  return valid(value) ? sendable(value) : "";
}

bool hasCapability(const char* name) { return valid(tigetstr(name)); }

void blankCapability(const char* name) {
  char* value = tigetstr(name);
  if (valid(value)) value[0] = '\0';
}

std::string cursorTo(int row, int column) {
  const char* cup = tigetstr("cup");
  if (!valid(cup)) return "";
  const char* moved = tiparm(cup, row, column);
  return moved != nullptr ? sendable(moved) : "";
}

}  // namespace numeri
