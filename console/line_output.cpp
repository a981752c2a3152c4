/*
 * Collects the pieces of an answer line in a fixed buffer and sends them to the output file at the
 * line end, or earlier when the buffer is full. A failed send surfaces as OutputFailed from
 * whichever write caused it. Refusals bypass the buffer and go straight to the error file, leaving
 * their trace in status().
 */
#include "line_output.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "cp437.h"
#include "quoted_text.h"
#include "superscript.h"
#include "utf8_decoder.h"
#include "write_all.h"

namespace numeri {

LineSymbols symbolsFor(Charset charset) {
  return charset == Charset::Utf8 ? UnicodeSymbols : AsciiSymbols;
}

namespace {

// The digit of a superscript digit character, -1 for any other.
int raisedDigit(char32_t ch) {
  switch (ch) {
    case U'⁰': return 0;
    case U'¹': return 1;
    case U'²': return 2;
    case U'³': return 3;
    // ⁴ to ⁹ are consecutive code points, so ⁷ gives 3 + 4 = 7; ¹, ² and ³ lie elsewhere in
    // Unicode and need their own cases.
    default: return ch >= U'⁴' && ch <= U'⁹' ? static_cast<int>(ch - U'⁴') + 4 : -1;
  }
}

}  // namespace

std::string withSymbols(std::string_view utf8, const LineSymbols& symbols) {
  if (symbols.superscripts) return std::string(utf8);
  std::string text;
  Utf8Decoder decoder;
  bool raised = false;  // the character before was a raised digit
  char encoded[4];
  for (const char byte : utf8) {
    const auto ch = decoder.feed(static_cast<std::uint8_t>(byte));
    if (!ch) continue;
    const int digit = raisedDigit(*ch);
    if (digit >= 0) {
      // One caret for a run of raised digits: 2¹⁰ becomes 2^10, not 2^1^0.
      if (!raised) text += '^';
      text += static_cast<char>('0' + digit);
    } else if (*ch == U'·') {
      text += symbols.times;
    } else if (*ch == U'−') {
      text += symbols.minus;
    } else if (*ch == U'→') {
      text += symbols.arrow;
    } else {
      text.append(encoded, static_cast<std::size_t>(encodeUtf8(*ch, encoded)));
    }
    raised = digit >= 0;
  }
  return text;
}

std::string LineOutput::shown(std::string_view cp437) const {
  std::string text;
  for (const char byte : cp437) appendShown(text, static_cast<std::uint8_t>(byte), charset_);
  return text;
}

void LineOutput::writeText(std::string_view text) {
  // What is pending goes out first, so the order holds. A text larger than the whole buffer is
  // then sent directly; one that merely did not fit starts the emptied buffer.
  if (text.size() > pending_.size() - pendingUsed_) {
    flush();
    if (text.size() > pending_.size()) {
      send(text);
      return;
    }
  }
  std::copy(text.begin(), text.end(), pending_.data() + pendingUsed_);
  pendingUsed_ += text.size();
}

void LineOutput::writeCp437(std::string_view text) { writeText(shown(text)); }

void LineOutput::writeNumber(std::int64_t value) {
  // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
  // room.
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  writeText(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

void LineOutput::writeExponent(std::int32_t e) {
  if (!symbols_.superscripts) {
    writeText("^");
    writeNumber(e);
    return;
  }
  std::string raised;
  appendSuperscript(raised, e);
  writeText(raised);
}

void LineOutput::endLine() {
  writeText("\n");
  flush();
}

void LineOutput::flush() {
  send({pending_.data(), pendingUsed_});
  pendingUsed_ = 0;
}

void LineOutput::send(std::string_view bytes) {
  if (writeAll(out_, bytes) != Written::All) throw OutputFailed();
}

void LineOutput::refuse(std::string_view argument, std::string_view message) {
  refused_ = true;
  // Built whole and handed over in one call. A failure to write it is ignored: the status already
  // tells of the refusal.
  const std::string line = std::string(program_) + ": " +
                           utf8Shown(quotedText(argument, charset_), charset_) + ": " +
                           shown(message) + "\n";
  (void)writeAll(err_, line);
}

}  // namespace numeri
