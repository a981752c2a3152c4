#include "line_output.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <string>

#include "cp437.h"

namespace numeri {

namespace {

constexpr std::array<std::string_view, 10> SuperscriptDigits{"⁰", "¹", "²", "³", "⁴",
                                                             "⁵", "⁶", "⁷", "⁸", "⁹"};

}  // namespace

LineSymbols localeSymbols() {
  std::setlocale(LC_CTYPE, "");
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0 ? UnicodeSymbols : AsciiSymbols;
}

void LineOutput::writeText(std::string_view utf8) {
  if (std::fwrite(utf8.data(), 1, utf8.size(), out_) != utf8.size()) throw OutputFailed();
}

void LineOutput::writeCp437(std::string_view text) { writeText(cp437ToUtf8(text)); }

void LineOutput::writeNumber(std::int64_t value) {
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  writeText(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

void LineOutput::writeDigit(int digit) {
  if (std::putc('0' + digit, out_) == EOF) throw OutputFailed();
}

void LineOutput::writeExponent(std::int32_t e) {
  if (!symbols_.superscripts) {
    writeText("^");
    writeNumber(e);
    return;
  }
  std::array<char, 16> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), e).ptr;
  for (const char* digit = digits.data(); digit != end; ++digit)
    writeText(SuperscriptDigits[static_cast<std::size_t>(*digit - '0')]);
}

void LineOutput::endLine() {
  if (std::putc('\n', out_) == EOF || std::fflush(out_) != 0) throw OutputFailed();
}

void LineOutput::refuse(std::string_view argument, std::string_view message) {
  refused_ = true;
  std::string shown(argument);
  for (char& ch : shown) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < ' ' || byte == 127) ch = '?';
  }
  const std::string line = std::string(program_) + ": " + shown + ": " + cp437ToUtf8(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), err_);
  std::fflush(err_);
}

}  // namespace numeri
