/*
 * Frames a dialogue on the console: credits that stay up until a key is waiting, then a cleared
 * screen for the questions, and at the end a line of thanks.
 */
#include "fraction_session.h"

#include "framed_screens.h"

namespace numeri {

void openWithCredits(Console& console, std::string_view title) {
  initFramedScreens(console);
  // Hidden only while the credits stand; input needs it back.
  setCursorVisible(console, false);
  showCreditsScreen(console, title, "1.1", "1998");
  writeCentered(console, 22, "Premi un tasto");
  while (!console.keyWaiting()) {
  }
  console.clearScreen();
  setCursorVisible(console, true);
}

void writeFarewell(Console& console) {
  console.writeLine();
  console.writeLine();
  console.writeText("Grazie per aver usato questo programma!");
  console.writeLine();
  console.writeLine();
}

}  // namespace numeri
