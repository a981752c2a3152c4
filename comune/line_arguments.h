// The arguments of the command-line form, read as the dialogue reads a typed
// word and refused with the dialogue's own message.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "line_output.h"
#include "text_io.h"

namespace numeri {

// The dialogue's message (CP437) for a number it does not take, "" for one it takes.
using Refusal = std::string_view (*)(std::optional<std::int32_t> number);

// The argument's number, or nothing once it is refused on standard error.
// An argument is not typed: one longer than a typed word is refused whole,
// never cut into another number.
inline std::optional<std::int32_t> takeArgument(std::string_view argument, LineOutput& out,
                                                Refusal refusal) {
  const auto number =
      argument.size() <= NumberWordLimit ? parseNumber(argument) : std::nullopt;
  const std::string_view why = refusal(number);
  if (why.empty()) return number;
  out.refuse(argument, why);
  return std::nullopt;
}

// Each argument in turn: refused, or given to answer, which writes its line.
template <class Answer>
void answerEach(std::span<char* const> arguments, LineOutput& out, Refusal refusal, Answer&& answer) {
  for (const char* argument : arguments)
    if (const auto number = takeArgument(argument, out, refusal)) answer(*number);
}

}  // namespace numeri
