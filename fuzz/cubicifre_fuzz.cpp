// cubicifre on arbitrary keys. Every pass must show the sums of the cubes of
// the digits, from the start value to the first stop value met after it.
#include <algorithm>
#include <array>

#include "cubicifre.h"
#include "number_theory.h"
#include "program_fuzz.h"
#include "sequence_check.h"

namespace {

// One value of each cycle the sums of cubes end in.
constexpr std::array<std::int64_t, 9> StopValues{1, 55, 136, 153, 160, 370, 371, 407, 919};

std::optional<std::int64_t> nextValue(std::int64_t value, std::size_t written) {
  // The start value itself is never a stop.
  if (written > 1 && std::find(StopValues.begin(), StopValues.end(), value) != StopValues.end())
    return std::nullopt;
  return numeri::fuzz::digitPowerSum(value, 3);
}

constexpr numeri::fuzz::SequenceRule Rule{8, "Da che numero iniziamo? (max 7 cifre) ", nextValue};

void checkCubicifre(const numeri::fuzz::Transcript& transcript) {
  for (const std::size_t question : numeri::fuzz::waitsOn(transcript, "Ancora? (s/n)"))
    numeri::fuzz::checkSequencePass(transcript, question, Rule, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return numeri::fuzzProgram<numeri::Cubicifre>(data, size, checkCubicifre);
}
