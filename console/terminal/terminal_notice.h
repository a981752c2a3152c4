// The notice that stands instead of the screen while the terminal is smaller
// than 80×25.
#pragma once

#include <string>
#include <vector>

namespace numeri {

// The notice for a terminal of columns × rows, as UTF-8 lines wrapped at word
// boundaries to the width (a word longer than the width is cut), at most rows
// lines.
std::vector<std::string> sizeNotice(int columns, int rows);

}  // namespace numeri
