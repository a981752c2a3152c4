// treenne on arbitrary keys. Every pass must show the 3n+1 sequence from the
// start value down to 1, or up to the odd value whose successor would pass
// 2147483647, where the program stops.
#include "number_theory.h"
#include "treenne.h"
#include "program_fuzz.h"
#include "sequence_check.h"

namespace {

constexpr std::int64_t Largest = 2147483647;

std::optional<std::int64_t> nextValue(std::int64_t value, std::size_t) {
  if (value <= 1) return std::nullopt;
  if (value % 2 == 0) return value / 2;
  if (3 * value + 1 > Largest) return std::nullopt;
  return 3 * value + 1;
}

constexpr numeri::fuzz::SequenceRule Rule{16, "Con che numero proviamo? (max=2147483646) ", nextValue};

void checkTreenne(const numeri::fuzz::Transcript& transcript) {
  for (const std::size_t question : numeri::fuzz::waitsOn(transcript, "Ancora? (s/n)"))
    numeri::fuzz::checkSequencePass(transcript, question, Rule, [](std::int64_t last) { return last > 1; });
  for (const std::size_t stop : numeri::fuzz::waitsOn(transcript, "Si supera MaxLongInt"))
    numeri::fuzz::checkSequencePass(transcript, stop, Rule, [](std::int64_t last) { return last <= 1; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return numeri::fuzzProgram<numeri::Treenne>(data, size, checkTreenne);
}
