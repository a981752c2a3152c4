#include "line_output.h"

#include <array>
#include <charconv>

#include "quoted_text.h"

namespace numeri {

namespace {

constexpr std::array<std::string_view, 10> SuperscriptDigits{"⁰", "¹", "²", "³", "⁴",
                                                             "⁵", "⁶", "⁷", "⁸", "⁹"};

}  // namespace

LineSymbols symbolsFor(Charset charset) {
  return charset == Charset::Utf8 ? UnicodeSymbols : AsciiSymbols;
}

std::string LineOutput::shown(std::string_view cp437) const {
  std::string text;
  char encoded[4];
  for (const char byte : cp437) {
    const char32_t ch = cp437Shown(static_cast<std::uint8_t>(byte), charset_);
    text.append(encoded, static_cast<std::size_t>(encodeIn(charset_, ch, encoded)));
  }
  return text;
}

void LineOutput::writeText(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), out_) != text.size()) throw OutputFailed();
}

void LineOutput::writeCp437(std::string_view text) { writeText(shown(text)); }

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
  const std::string line =
      std::string(program_) + ": " + utf8Shown(quotedText(argument, charset_), charset_) + ": " + shown(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), err_);
  std::fflush(err_);
}

}  // namespace numeri
