// diffquad on arbitrary keys. Every pass must list exactly the ways of writing
// the number as a difference of two squares, each a true equation, by
// increasing first square, and count them right.
#include "diffquad.h"
#include "program_fuzz.h"

namespace {

using numeri::fuzz::Rows;
using numeri::fuzz::Transcript;
using numeri::fuzz::wrongResult;

// n = a² - b² = (a - b)(a + b): one way for each pair of factors of like parity.
std::vector<std::string> expectedEquations(std::int64_t n) {
  std::vector<std::string> equations;
  for (std::int64_t small = 1; small * small <= n; ++small) {
    const std::int64_t large = n / small;
    if (n % small != 0 || (large - small) % 2 != 0) continue;
    const std::int64_t a = (large + small) / 2;
    const std::int64_t b = (large - small) / 2;
    equations.insert(equations.begin(),
                     std::to_string(n) + " = " + std::to_string(a) + "\xFD-" + std::to_string(b) + "\xFD");
  }
  return equations;
}

// Each pass: the equations one a row, a blank row, the count, then the repeat question.
void checkDiffquad(const Transcript& transcript) {
  const Rows& rows = transcript.rows;
  for (const std::size_t question : numeri::fuzz::waitsOn(transcript, "Ancora? (s/n)")) {
    const numeri::fuzz::Block summary = numeri::fuzz::blockAbove(rows, question);
    if (summary.empty()) wrongResult(rows, question, "no result above the repeat question");
    const std::string& last = rows[summary.end - 1];
    if (numeri::fuzz::isMessage(last) && !last.starts_with("Ho trovato ")) continue;  // a refused answer
    constexpr std::string_view Found = "Ho trovato ";
    constexpr std::string_view Tail = " come differenza di due quadrati.";
    const std::size_t of = last.find(" espressioni di ");
    if (summary.end - summary.first != 1 || !last.starts_with(Found) || !last.ends_with(Tail) ||
        of == std::string::npos)
      wrongResult(rows, summary.end - 1, "no count above the repeat question");
    const auto count = numeri::fuzz::decimal(std::string_view(last).substr(Found.size(), of - Found.size()));
    const std::size_t from = of + 16;
    const auto n = numeri::fuzz::decimal(std::string_view(last).substr(from, last.size() - Tail.size() - from));
    if (!count || !n || *n < 1 || *n > numeri::DiffquadMax) wrongResult(rows, summary.end - 1, "an unreadable count");

    const std::vector<std::string> expected = expectedEquations(*n);
    if (*count != static_cast<std::int64_t>(expected.size())) wrongResult(rows, summary.first, "a wrong count");
    // Right above the blank row before the count, the equations.
    if (summary.first < expected.size() + 1 || !numeri::fuzz::isBlank(rows[summary.first - 1]))
      wrongResult(rows, summary.first, "no blank row before the count");
    const std::size_t first = summary.first - 1 - expected.size();
    for (std::size_t k = 0; k < expected.size(); ++k)
      if (rows[first + k] != expected[k]) wrongResult(rows, first + k, "not the expected equation " + expected[k]);
    if (first > 0 && rows[first - 1].starts_with(std::to_string(*n) + " = "))
      wrongResult(rows, first - 1, "an equation too many");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return numeri::fuzzProgram<numeri::Diffquad>(data, size, checkDiffquad);
}
