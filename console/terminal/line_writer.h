// The dialogue's lines as plain text for a terminal, in the user's character
// set: no cursor addressing and no colour, so that a terminal screen reader or
// a braille line reads them in order; a Backspace is "\b \b", as the terminal's
// own line editing shows it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "charset.h"
#include "dialogue_lines.h"

namespace numeri {

class LineWriter final : public LineListener {
 public:
  LineWriter(int fd, Charset charset) : fd_(fd), charset_(charset) {}

  void addText(std::string_view text) override;
  void eraseText(int count) override;
  void endLine() override;
  // Writes out what is held; a terminal that takes nothing more is let be.
  void flush();

 private:
  void put(std::string_view bytes);

  int fd_;
  Charset charset_;
  std::array<char, 8192> held_{};
  std::size_t used_ = 0;
};

}  // namespace numeri
