// What the charts share: ticks at round values, and a value's grid line
// across the plot with its label on the left.
#pragma once

#include <cstdint>

#include "svg_picture.h"

namespace numeri {

// 1, 2 or 5 times a power of ten: the step of at most five ticks up to span.
std::int64_t tickStep(std::int64_t span);

void valueGridLine(SvgPicture& svg, double left, double right, double y, std::int64_t value);

}  // namespace numeri
