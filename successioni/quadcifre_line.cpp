/*
 * Answers each accepted argument with one line of values, recording them as they are written so
 * that the cycle can be added to a structured answer afterwards.
 */
#include "quadcifre_line.h"

#include "line_arguments.h"
#include "quadcifre.h"
#include "sequence_line.h"

namespace numeri {

void answerQuadcifre(std::span<char* const> arguments, LineOutput& out) {
  answerEach(arguments, out, quadcifreRefusal, [&](std::int32_t start) {
    SequenceLine line(out);
    CycleAnswer answer(Quadcifre::Info.name);
    followSquareSequence(start, [&](std::int32_t n) {
      line.value(n);
      answer.addValue(n);
    });
    out.endLine();
    if (!out.takesAnswers()) return;
    // The start itself is recorded, so back() exists even for 1 and 4, which take no step.
    answer.followCycle(answer.values().back(), squareDigitSum);
    out.answer(answer);
  });
}

}  // namespace numeri
