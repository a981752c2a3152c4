// The result check the three sequence programs share: every pass must show a
// start value and then exactly the values its rule gives, each right-aligned
// in its field (a wider value is written whole), up to where the rule stops.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "transcript.h"

namespace numeri::fuzz {

struct SequenceRule {
  int fieldWidth;
  std::string_view prompt;  // the start value is typed after it
  // The value after `value`, the `written`-th one, or nothing where the rule ends.
  std::optional<std::int64_t> (*next)(std::int64_t value, std::size_t written);
};

// Checks the values shown right above row `end`, the end of a pass: they must
// follow the rule from the first to where it ends. A value for which
// wrongLast holds must not be the last one.
void checkSequencePass(const Transcript& transcript, std::size_t end, const SequenceRule& rule,
                       bool (*wrongLast)(std::int64_t last));

}  // namespace numeri::fuzz
