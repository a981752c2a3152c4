/*
 * Picks round steps for chart ticks and draws the labelled grid line of one value.
 */
#include "chart_axes.h"

#include <string>

#include "words.h"

namespace numeri {

std::int64_t tickStep(std::int64_t span) {
  std::int64_t step = 1;
  for (;;) {
    // Integer division counts the ticks above zero: for 480, 50 gives 9 and 100 gives 4, so the
    // step is 100.
    for (const std::int64_t factor : {1, 2, 5})
      if (span / (step * factor) <= 5) return step * factor;
    step *= 10;
  }
}

void valueGridLine(SvgPicture& svg, double left, double right, double y, std::int64_t value) {
  svg.line(left, y, right, y, paint::Grid);
  std::string label;
  appendNumber(label, value);
  svg.text(left - 6, y + 4, label, paint::Note, Anchor::End);
}

}  // namespace numeri
