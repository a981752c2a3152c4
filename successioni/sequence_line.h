// What the sequence programs' command-line forms share: the values of one
// start on one line, joined by arrows.
#pragma once

#include <cstdint>

#include "line_output.h"

namespace numeri {

class SequenceLine {
 public:
  explicit SequenceLine(LineOutput& out) : out_(out) {}

  void value(std::int32_t n) {
    if (!first_) {
      out_.writeText(" ");
      out_.writeText(out_.symbols().arrow);
      out_.writeText(" ");
    }
    first_ = false;
    out_.writeNumber(n);
  }

 private:
  LineOutput& out_;
  bool first_ = true;
};

}  // namespace numeri
