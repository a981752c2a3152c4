/*
 * Finds the peak of the sequence and writes the answer's facts as JSON; both facts about the peak
 * come from one search.
 */
#include "three_n_answer.h"

#include "facts_json.h"

namespace numeri {

int ThreeNAnswer::highestStep() const {
  const auto values = this->values();
  std::size_t highest = 0;
  // The strict comparison keeps the first of equal highest values.
  for (std::size_t i = 1; i < values.size(); ++i)
    if (values[i] > values[highest]) highest = i;
  return static_cast<int>(highest);
}

void ThreeNAnswer::writeFacts(std::string& out) const {
  const int step = highestStep();
  FactsJson(out, "treenne")
      .numbers("values", values())
      .flag("overflow", overflow_)
      .number("highest", values()[static_cast<std::size_t>(step)])
      .number("highestStep", step)
      .close();
}

}  // namespace numeri
