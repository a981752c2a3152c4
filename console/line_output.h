// Answers from the command line: one plain line per answer on standard
// output, flushed as it ends, in the notation the locale can show.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

#include "answer.h"
#include "charset.h"

namespace numeri {

// The marks of the school notation, or their ASCII stand-ins.
struct LineSymbols {
  bool superscripts;       // exponents raised (2³), or after a caret (2^3)
  std::string_view times;  // between factors
  std::string_view minus;  // between two squares
  std::string_view arrow;  // from one value of a sequence to the next
};

inline constexpr LineSymbols UnicodeSymbols{true, "·", "−", "→"};
inline constexpr LineSymbols AsciiSymbols{false, "*", "-", "->"};

// All the marks where the set has them all (UTF-8), else their stand-ins.
LineSymbols symbolsFor(Charset charset);

// UTF-8 answer lines (the examples of --help) written with symbols: without
// superscripts, a raised exponent follows a caret; ·, − and → become their
// stand-ins.
std::string withSymbols(std::string_view utf8, const LineSymbols& symbols);

// A write to standard output that did not go through.
class OutputFailed : public std::runtime_error {
 public:
  OutputFailed() : std::runtime_error("output failed") {}
};

class LineOutput {
 public:
  // Texts are written in charset, to the files out and err.
  LineOutput(std::string_view program, Charset charset, int out = STDOUT_FILENO,
             int err = STDERR_FILENO)
      : program_(program), charset_(charset), symbols_(symbolsFor(charset)), out_(out), err_(err) {}

  const LineSymbols& symbols() const { return symbols_; }

  // The write functions throw OutputFailed when the output refuses them.
  // ASCII or the marks of symbols().
  void writeText(std::string_view text);
  void writeCp437(std::string_view text);
  void writeNumber(std::int64_t value);
  // e raised, or "^" and e.
  void writeExponent(std::int32_t e);
  // The line end, then everything written goes out.
  void endLine();

  // "<program>: <argument>: <message>" on standard error (message in CP437,
  // the argument as quotedText shows it); the run then ends with status 1.
  void refuse(std::string_view argument, std::string_view message);
  int status() const { return refused_ ? 1 : 0; }

  // With --svg: the picture of the first answer goes into picture.
  void keepPicture(std::string& picture) { picture_ = &picture; }
  // Whether the answers are wanted: a line form spares the work that only
  // an answer needs otherwise.
  bool takesAnswers() const { return picture_ != nullptr && picture_->empty(); }
  void answer(const Answer& answer) {
    if (takesAnswers()) answer.writePicture(*picture_);
  }

 private:
  // The CP437 text in the output's character set.
  std::string shown(std::string_view cp437) const;
  // What is pending goes out.
  void flush();
  void send(std::string_view bytes);

  std::string_view program_;
  Charset charset_;
  LineSymbols symbols_;
  int out_;
  int err_;
  std::array<char, 16384> pending_{};
  std::size_t pendingUsed_ = 0;
  bool refused_ = false;
  std::string* picture_ = nullptr;
};

}  // namespace numeri
