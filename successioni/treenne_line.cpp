/*
 * Answers each start among the arguments with one line of its 3n+1 sequence, through the same
 * followThreeNSequence and treenneRefusal as the dialogue.
 */
#include "treenne_line.h"

#include "cp437.h"
#include "line_arguments.h"
#include "sequence_line.h"
#include "treenne.h"

namespace numeri {

void answerTreenne(std::span<char* const> arguments, LineOutput& out) {
  answerEach(arguments, out, treenneRefusal, [&](std::int32_t start) {
    SequenceLine line(out);
    ThreeNAnswer answer;
    answer.start();
    const bool reachedOne = followThreeNSequence(start, [&](std::int32_t n) {
      line.value(n);
      answer.addValue(n);
    });
    // The note has to come before endLine to stand on the row of the last value.
    if (!reachedOne) {
      out.writeText(" (");
      out.writeCp437(OverflowSentence);
      out.writeText(")");
      answer.stopAtOverflow();
    }
    out.endLine();
    out.answer(answer);
  });
}

}  // namespace numeri
