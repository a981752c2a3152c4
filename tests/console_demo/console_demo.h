// A test-only program that exercises the console on a real terminal: colours,
// blink, the cursor, a typed line, key codes, long output and the ways out.
#pragma once

#include "console.h"
#include "program_basics.h"

namespace numeri {

class ConsoleDemo {
 public:
  static constexpr ProgramInfo Info{"console_demo", "Prova della console (solo per i test)."};

  void run(Console& console);

 private:
  void showMenu(Console& console);
  void echoLine(Console& console);
  void showKeyCodes(Console& console);
  void writeForever(Console& console);
};

}  // namespace numeri
