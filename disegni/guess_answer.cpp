/*
 * Writes the game as JSON: the starting range, then one object for each question with the range
 * left after it, then the number found.
 */
#include "guess_answer.h"

#include "facts_json.h"

namespace numeri {

void GuessAnswer::writeFacts(std::string& out) const {
  FactsJson facts(out, "indovina");
  facts.number("low", low_).number("high", high_).openList("questions");
  for (const Question& question : questions())
    facts.openItem()
        .number("named", question.named)
        .flag("yes", question.yes)
        .number("low", question.low)
        .number("high", question.high)
        .closeItem();
  facts.closeList().number("number", number()).close();
}

}  // namespace numeri
