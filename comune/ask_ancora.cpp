#include "ask_ancora.h"

namespace numeri {

bool askAncora(Console& console, const AncoraStyle& style) {
  for (int i = 0; i < style.lineEndsBefore; ++i) console.writeLine();
  console.writeText("Ancora? (s/n) ");
  if (style.questionEndsLine) console.writeLine();
  for (;;) {
    // The 0 that announces an extended key is not an answer; its scan code is
    // tested like any key.
    const auto key = console.readKey();
    const bool stop = key == 'n' || key == 'N';
    const bool goOn = key == 's' || key == 'S' || (style.acceptsEnter && key == EnterKey);
    if (stop || goOn) {
      if (style.answerEndsLine) console.writeLine();
      return stop;
    }
  }
}

}  // namespace numeri
