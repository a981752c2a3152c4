/*
 * Draws a menu once and then obeys one key at a time until 0 makes run return. The keys f, a and 3
 * try the other ways out: a FatalError, an abort, and output that does not end by itself. Text
 * colour and background stay set in the console, so showMenu puts them back before the later text
 * is written.
 */
#include "console_demo.h"

#include <cstdlib>

#include "cp437.h"
#include "text_io.h"

namespace numeri {

void ConsoleDemo::run(Console& console) {
  showMenu(console);
  for (;;) {
    const std::uint8_t choice = console.readKey();
    switch (choice) {
      case '1': echoLine(console); break;
      case '2': showKeyCodes(console); break;
      case '3': writeForever(console); break;
      case '4': console.showCursor(false); break;
      case '5': console.showCursor(true); break;
      case 'f': throw FatalError("Errore di prova.");
      case 'a': std::abort();
      case '0':
        console.writeText("Fine.");
        console.writeLine();
        return;
      // Other keys are passed over without a message, and the loop reads the next one.
      default: break;
    }
  }
}

void ConsoleDemo::showMenu(Console& console) {
  console.clearScreen();
  console.setTextColor(Yellow);
  console.writeText("Prova della console"_cp);
  console.writeLine();
  console.setTextColor(LightGrey);
  console.writeText("Colori:");
  for (int colour = 0; colour < 16; ++colour) {
    console.setTextColor(colour);
    console.writeText(" ");
    writeNumber(console, colour);
  }
  console.writeLine();
  console.setTextColor(White);
  console.writeText("Sfondi:");
  for (int colour = 0; colour < 8; ++colour) {
    console.setBackground(colour);
    console.writeText(" ");
    writeNumber(console, colour);
  }
  console.setBackground(0);
  console.writeLine();
  console.setTextColor(White + Blink);
  console.writeText("Lampeggia");
  console.setTextColor(LightGrey);
  console.writeText(" è à ù ² ╔═╗"_cp);
  console.writeLine();
  console.writeText("1 riga  2 tasti  3 output lungo  4 nascondi cursore  5 mostra cursore  0 fine");
  console.writeLine();
}

void ConsoleDemo::echoLine(Console& console) {
  console.writeText("Scrivi una riga: ");
  // line is only a view of text held elsewhere, so it is written out before anything else is read.
  const std::string_view line = console.readLine();
  console.writeText("Hai scritto: [");
  console.writeText(line);
  console.writeText("]");
  console.writeLine();
}

void ConsoleDemo::showKeyCodes(Console& console) {
  console.writeText("Premi dei tasti, Esc per finire.");
  console.writeLine();
  for (;;) {
    const std::uint8_t code = console.readKey();
    console.writeText("Tasto:");
    console.writeText(" ");
    writeNumber(console, code);
    // An extended key comes as two codes, 0 and then its scan code. The second is read here, or
    // the next turn would take it for a key of its own: an arrow key may show as "0 72".
    if (code == 0) {
      console.writeText(" ");
      writeNumber(console, console.readKey());
    }
    console.writeLine();
    // Tests the first code only, so a scan code equal to EscapeKey does not end the loop. Escape
    // itself is still shown before the return.
    if (code == EscapeKey) return;
  }
}

void ConsoleDemo::writeForever(Console& console) {
  // Starts again at 1 after 2147483647, because adding 1 there would overflow a signed integer.
  // The loop has no exit of its own.
  for (std::int32_t n = 1;; n = n == 2147483647 ? 1 : n + 1) {
    writeNumber(console, n);
    console.writeText(" ");
  }
}

}  // namespace numeri
