// divisori on arbitrary keys, with the numprimi.fil of the build tree. Every
// list shown must be exactly the divisors of the number, in increasing order.
#include "divisori.h"
#include "program_fuzz.h"

namespace {

using numeri::fuzz::Rows;
using numeri::fuzz::Transcript;
using numeri::fuzz::wrongResult;

constexpr std::string_view Prompt = "Quale numero ? (max=2147483647) ";

// The divisors of n in increasing order, as the program lists them.
std::string divisorList(std::int64_t n) {
  std::string low;
  std::string high;
  for (std::int64_t d = 1; d * d <= n; ++d) {
    if (n % d != 0) continue;
    low += std::to_string(d) + "  ";
    if (d * d != n) high.insert(0, std::to_string(n / d) + "  ");
  }
  std::string list = low + high;
  list.erase(list.find_last_not_of(' ') + 1);
  return list;
}

// Each pass: the list, wrapped at column 80, then the repeat question.
void checkDivisori(const Transcript& transcript) {
  const Rows& rows = transcript.rows;
  for (const std::size_t question : numeri::fuzz::waitsOn(transcript, "Ancora? (s/n)")) {
    const numeri::fuzz::Block block = numeri::fuzz::blockAbove(rows, question);
    if (block.empty()) wrongResult(rows, question, "no result above the repeat question");
    const std::string list = numeri::fuzz::unwrapped(rows, block);
    std::optional<std::int64_t> typed = numeri::fuzz::typedNumberAbove(transcript, block.first, Prompt);
    // A refusal, or the word on 0: never for a number that has a list.
    if (numeri::fuzz::isMessage(list)) {
      if (typed && *typed != 0) wrongResult(rows, block.first, "a message in place of the divisors");
      continue;
    }
    const std::size_t last = list.rfind(' ');
    const auto n = numeri::fuzz::decimal(last == std::string::npos ? list : list.substr(last + 1));
    if (!n || *n < 1) wrongResult(rows, block.end - 1, "no divisor list above the repeat question");
    if (list != divisorList(*n)) wrongResult(rows, block.end - 1, "not the divisors of " + std::to_string(*n));
    if (typed && *typed != *n) wrongResult(rows, block.end - 1, "not the divisors of the number typed");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::filesystem::path> primeFile{NUMERI_BIN_DIR};
  return numeri::fuzzProgram<numeri::Divisori>(data, size, checkDivisori, primeFile);
}
