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
    if (const std::string_view refusal = treenneRefusal(start); !refusal.empty()) {
      console.writeText(refusal);
    } else {
      n_ = *start;
      if (!followSequence(console)) {
        stopAtOverflow(console);
        return;
      }
      console.answer(answer_);
    }
  } while (!askAncora(console, AnswerBeside));
}

std::string_view treenneRefusal(std::optional<std::int32_t> start) {
  // The smallest value has no decimal form readNumber takes: it is written in hex.
  return start ? "" : "Deve essere un numero intero da -2147483648 (si scrive $80000000) a 2147483647.";
}

bool Treenne::followSequence(Console& console) {
  answer_.start();
  return followThreeNSequence(n_, [&](std::int32_t value) {
    n_ = value;
    writeNumber(console, n_, FieldWidth);
    answer_.addValue(value);
  });
}

void Treenne::stopAtOverflow(Console& console) {
  console.writeLine();
  console.writeText(OverflowSentence);
  console.writeLine();
  console.writeLine();
  answer_.stopAtOverflow();
  console.answer(answer_);
  // The key is left waiting; each keyWaiting itself waits a little, so this does not spin.
  while (!console.keyWaiting()) {
  }
}

}  // namespace numeri
