// fattori on arbitrary keys, with the numprimi.fil of the build tree. Every
// factorization shown must multiply back to its number, with prime factors in
// increasing order.
#include "fattori.h"
#include "number_theory.h"
#include "program_fuzz.h"

namespace {

using numeri::fuzz::Rows;
using numeri::fuzz::Transcript;
using numeri::fuzz::wrongResult;

constexpr std::string_view Prompt = "Che numero? (max=2147483647) ";

void checkFactorization(const Rows& rows, std::size_t row, std::string_view exponents, std::int64_t shown) {
  const std::string_view factors = rows[row];
  std::size_t at = factors.find(" = ") + 3;
  std::string raisedRow;  // the exponent row that the factors read so far call for
  std::int64_t product = 1;
  std::int64_t previous = 1;
  if (shown == 0) {
    if (factors.substr(at) != "0") wrongResult(rows, row, "0 must read 0 = 0");
    product = 0;
    at = factors.size();
  }
  while (at < factors.size()) {
    std::size_t digits = 0;
    const auto factor = numeri::fuzz::leadingDecimal(factors.substr(at), digits);
    if (!factor || *factor <= previous || !numeri::fuzz::isPrime(*factor))
      wrongResult(rows, row, "the factors are not increasing primes");
    at += digits;
    std::int64_t exponent = 1;
    if (at < exponents.size() && exponents[at] != ' ') {
      std::size_t raised = 0;
      exponent = numeri::fuzz::leadingDecimal(exponents.substr(at), raised).value_or(0);
      if (exponent < 2) wrongResult(rows, row, "a raised exponent below 2");
      raisedRow.resize(at, ' ');
      raisedRow += exponents.substr(at, raised);
      // Under a raised exponent the factor row stays blank.
      for (std::size_t k = 0; k < raised; ++k, ++at)
        if (at < factors.size() && factors[at] != ' ') wrongResult(rows, row, "text under an exponent");
    }
    for (std::int64_t k = 0; k < exponent; ++k) {
      product *= *factor;
      if (product > shown) wrongResult(rows, row, "the factors multiply past the number");
    }
    previous = *factor;
    if (at < factors.size() && factors[at++] != '*') wrongResult(rows, row, "factors not joined by *");
    if (at == factors.size() && factors.back() == '*') wrongResult(rows, row, "a trailing *");
  }
  if (raisedRow != exponents) wrongResult(rows, row, "an exponent that stands over no factor");
  if (product != shown) wrongResult(rows, row, "the factors do not multiply back to the number");
}

// Each result screen: the number and its factors on one row, the exponents on
// the row above, one blank row, then the repeat question.
void checkFattori(const Transcript& transcript) {
  const Rows& rows = transcript.rows;
  for (const std::size_t question : numeri::fuzz::waitsOn(transcript, "Ancora? (s/n)")) {
    if (question < 2 || !numeri::fuzz::isBlank(rows[question - 1])) continue;
    const std::size_t row = question - 2;
    const std::string& line = rows[row];
    if (numeri::fuzz::isMessage(line)) continue;  // a refused answer
    if (line == "1 =") continue;  // 1 has no prime factor
    std::size_t digits = 0;
    const auto shown = numeri::fuzz::leadingDecimal(line, digits);
    if (!shown || *shown < 0 || line.compare(digits, 3, " = ") != 0 || line.find(" = ") != digits)
      wrongResult(rows, row, "no factorization above the repeat question");
    const std::string_view exponents = row > 0 ? std::string_view(rows[row - 1]) : std::string_view();
    checkFactorization(rows, row, exponents, *shown);
    // The number typed on the prompt row, when it stands there whole, is the one factorized.
    if (const auto typed = numeri::fuzz::typedNumberAbove(transcript, row, Prompt); typed && *typed != *shown)
      wrongResult(rows, row, "not the number typed");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::filesystem::path> primeFile{NUMERI_BIN_DIR};
  return numeri::fuzzProgram<numeri::Fattori>(data, size, checkFattori, primeFile);
}
