#include "sequence_check.h"

#include <algorithm>
#include <vector>

namespace numeri::fuzz {

namespace {

constexpr std::int64_t Smallest = -2147483648LL;
constexpr std::int64_t Largest = 2147483647;

// writeNumber with a width: right-aligned, and whole when wider.
std::string field(std::int64_t value, std::size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

void checkSequencePass(const Transcript& transcript, std::size_t end, const SequenceRule& rule,
                       bool (*wrongLast)(std::int64_t last)) {
  const Rows& rows = transcript.rows;
  const Block block = blockAbove(rows, end);
  if (block.empty()) wrongResult(rows, end, "no values above the end of the pass");
  const std::string text = unwrapped(rows, block);
  if (isMessage(text)) return;  // a refused start value

  // A first value wider than its field runs into the next one: each length it
  // may have is tried.
  const std::string_view shown = text;
  const auto width = static_cast<std::size_t>(rule.fieldWidth);
  std::vector<std::string_view> firsts;
  if (shown[0] == ' ') {
    const std::string_view first = shown.substr(0, width);
    firsts.push_back(first.substr(std::min(first.find_first_not_of(' '), first.size())));
  } else {
    for (std::size_t length = width; length <= std::min<std::size_t>(shown.size(), 11); ++length)
      firsts.push_back(shown.substr(0, length));
  }
  for (const std::string_view first : firsts) {
    const auto start = decimal(first);
    if (!start || *start < Smallest || *start > Largest) continue;
    std::string expected = field(*start, width);
    std::int64_t last = *start;
    std::size_t written = 1;
    std::optional<std::int64_t> value;
    // A value past 32 bits is never shown: the rule has gone where the program cannot.
    while ((value = rule.next(last, written)) && expected.size() < shown.size() && *value >= Smallest &&
           *value <= Largest) {
      expected += field(*value, width);
      last = *value;
      ++written;
    }
    if (expected != shown) continue;
    if (value) wrongResult(rows, block.end - 1, "the values stop before the rule ends");
    if (wrongLast != nullptr && wrongLast(last))
      wrongResult(rows, block.end - 1, "the values end at " + std::to_string(last));
    if (const auto typed = typedNumberAbove(transcript, block.first, rule.prompt); typed && *typed != *start)
      wrongResult(rows, block.first, "the values do not start from the number typed");
    return;
  }
  wrongResult(rows, block.first, "values that do not follow the rule");
}

}  // namespace numeri::fuzz
