// sviluppo on arbitrary keys. Every expansion shown must be the fraction's
// named above it, with as many decimal digits as were asked for.
#include "program_fuzz.h"
#include "sviluppo.h"

namespace {

using numeri::fuzz::Rows;
using numeri::fuzz::Transcript;
using numeri::fuzz::wrongResult;

constexpr std::string_view Title = "Sviluppo decimale della frazione ";

// Each pass: the fraction named, a blank row, q,digits wrapped at column 80,
// then the repeat question.
void checkSviluppo(const Transcript& transcript) {
  const Rows& rows = transcript.rows;
  for (const std::size_t question : numeri::fuzz::waitsOn(transcript, "Ancora? (s/n)")) {
    const numeri::fuzz::Block digits = numeri::fuzz::blockAbove(rows, question);
    if (digits.empty()) wrongResult(rows, question, "no result above the repeat question");
    const std::string text = numeri::fuzz::unwrapped(rows, digits);
    if (numeri::fuzz::isMessage(text)) continue;  // a refused answer
    const numeri::fuzz::Block title = numeri::fuzz::blockAbove(rows, digits.first);
    const std::string_view named = title.empty() ? std::string_view() : std::string_view(rows[title.end - 1]);
    const std::size_t slash = named.find('/');
    if (!named.starts_with(Title) || slash == std::string_view::npos)
      wrongResult(rows, digits.first, "no fraction named above the expansion");
    const auto n = numeri::fuzz::decimal(named.substr(Title.size(), slash - Title.size()));
    const auto d = numeri::fuzz::decimal(named.substr(slash + 1));
    if (!n || !d || *n < 0 || *d < 1) wrongResult(rows, title.end - 1, "an unreadable fraction");

    std::string expected = std::to_string(*n / *d) + ",";
    std::int64_t r = *n % *d;
    while (expected.size() < text.size()) {
      r *= 10;
      expected += static_cast<char>('0' + r / *d);
      r %= *d;
    }
    if (text != expected) wrongResult(rows, digits.first, "not the expansion of the fraction");
    const std::size_t shown = text.size() - (text.find(',') + 1);
    const auto asked = numeri::fuzz::typedNumberAbove(transcript, title.first, "Quante cifre decimali? ");
    if (asked && static_cast<std::size_t>(*asked) != shown) wrongResult(rows, digits.first, "not as many digits as asked");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return numeri::fuzzProgram<numeri::Sviluppo>(data, size, checkSviluppo);
}
