// The notices that stand instead of the screen while the terminal is smaller
// than 80×25: for good while it is too small for a window onto the screen,
// briefly when the window starts.
#pragma once

#include <string>
#include <vector>

#include "charset.h"

namespace numeri {

// The notice for a terminal of columns × rows, as UTF-8 lines wrapped at word
// boundaries to the width (a word longer than the width is cut), at most rows
// lines; the accented vowels that charset lacks in their apostrophe form.
std::vector<std::string> sizeNotice(int columns, int rows, Charset charset);
std::vector<std::string> windowNotice(int columns, int rows, Charset charset);

}  // namespace numeri
