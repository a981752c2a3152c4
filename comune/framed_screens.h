// The double-framed opening screens (credits and title) and their small
// screen helpers. Plain functions: the kit keeps no state.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "author_lines.h"
#include "console.h"

namespace numeri {

// Bright white on black for all later output.
void initFramedScreens(Console& console);

// (82 − L) div 2, L being the length of the text cut to 80: 41 for an empty
// text down to 1 for 79 or more characters.
std::uint8_t centerColumn(std::string_view text);

// The text cut to 80, centred on row; a line end follows unless row is 25 or more.
void writeCentered(Console& console, std::int8_t row, std::string_view text);

void setCursorVisible(Console& console, bool visible);

// The double frame over rows 1..24; the cursor ends at column 1 of row 25,
// nothing scrolled.
void drawScreenFrame(Console& console);

// Clears the screen and draws the frame, the centred title, the version line
// and the author's contact block. No key is awaited.
void showCreditsScreen(Console& console, std::string_view title, std::string_view version,
                       std::string_view year, const AuthorCredits& author = authorCredits());

// Clears the screen and draws the frame, the title, the credit line
// "(C)<year> <signature>" and the start prompt, then waits for one key press.
// Texts over 78 characters are cut to 78, so that they start at column 1.
void showTitleScreen(Console& console, std::string_view title, std::int16_t year,
                     std::string_view signature);

}  // namespace numeri
