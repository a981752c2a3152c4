#include "terminal_caps.h"

#include "curses_functions.h"

namespace numeri {

namespace {
bool valid(const char* value) { return value != nullptr && value != reinterpret_cast<char*>(-1); }
}  // namespace

std::string capability(const char* name) {
  const char* value = tigetstr(name);
  return valid(value) ? value : "";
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
  return moved != nullptr ? moved : "";
}

}  // namespace numeri
