// quadcifre on arbitrary keys. Every pass must show the sums of the squares
// of the digits, from the start value to the first 1 or 4.
#include "number_theory.h"
#include "quadcifre.h"
#include "program_fuzz.h"
#include "sequence_check.h"

namespace {

std::optional<std::int64_t> nextValue(std::int64_t value, std::size_t) {
  if (value == 1 || value == 4) return std::nullopt;
  return numeri::fuzz::digitPowerSum(value, 2);
}

constexpr numeri::fuzz::SequenceRule Rule{8, "Da che numero iniziamo? (max 7 cifre) ", nextValue};

void checkQuadcifre(const numeri::fuzz::Transcript& transcript) {
  for (const std::size_t question : numeri::fuzz::waitsOn(transcript, "Ancora? (s/n)"))
    numeri::fuzz::checkSequencePass(transcript, question, Rule, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return numeri::fuzzProgram<numeri::Quadcifre>(data, size, checkQuadcifre);
}
