#include "treenne.h"

#include "ask_ancora.h"
#include "sequence_pass.h"
#include "text_io.h"

namespace numeri {

namespace {

constexpr int FieldWidth = 16;
// Named by the prompt, not enforced: 2147483647 goes the same way.
constexpr std::int32_t PromptMax = 2147483646;

}  // namespace

void Treenne::run(Console& console) {
  do {
    writeHeading(console, "VERIFICA DELLA CONGETTURA DEL 3n+1");
    console.writeText("Con che numero proviamo? (max=");
    writeNumber(console, PromptMax);
    console.writeText(") ");
    const auto start = readStartValue(console);
    if (!start) {
      // The smallest value has no decimal form readNumber takes: it is written in hex.
      console.writeText("Deve essere un numero intero da -2147483648 (scritto $80000000) a 2147483647.");
    } else {
      n_ = *start;
      if (!followSequence(console)) {
        stopAtOverflow(console);
        return;
      }
    }
  } while (!askAncora(console, TreenneStyle));
}

bool Treenne::followSequence(Console& console) {
  writeNumber(console, n_, FieldWidth);
  while (n_ > 1) {
    if (n_ % 2 == 0) {
      n_ /= 2;
    } else if (n_ > TripleLimit) {
      return false;
    } else {
      n_ = 3 * n_ + 1;
    }
    writeNumber(console, n_, FieldWidth);
  }
  return true;
}

void Treenne::stopAtOverflow(Console& console) {
  console.writeLine();
  console.writeText("Si supera MaxLongInt");
  console.writeLine();
  console.writeLine();
  // The key is left waiting; each keyWaiting itself waits a little, so this does not spin.
  while (!console.keyWaiting()) {
  }
}

}  // namespace numeri
