/*
 * Answers each accepted argument with one line of values, and records the same values for a
 * structured answer when the output takes one.
 */
#include "cubicifre_line.h"

#include "cubicifre.h"
#include "line_arguments.h"
#include "sequence_line.h"

namespace numeri {

void answerCubicifre(std::span<char* const> arguments, LineOutput& out) {
  answerEach(arguments, out, cubicifreRefusal, [&](std::int32_t start) {
    SequenceLine line(out);
    CycleAnswer answer(Cubicifre::Info.name);
    followCubeSequence(start, [&](std::int32_t n) {
      line.value(n);
      answer.addValue(n);
    });
    out.endLine();
    if (!out.takesAnswers()) return;
    // The callback has run at least twice by now, so back() exists and is the stop value.
    answer.followCycle(answer.values().back(), cubeDigitSum);
    out.answer(answer);
  });
}

}  // namespace numeri
