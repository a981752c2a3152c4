// Text from outside the program (a file or directory name, an environment
// variable, an argument, bytes read) as a message quotes it: nothing in it
// may drive the terminal the message lands on, reorder the rest of the line
// or break it, whatever the text holds.
#pragma once

#include <string>
#include <string_view>

#include "charset.h"

namespace numeri {

// The bytes, read in the user's set, as UTF-8 for a message: '?' stands for
// each control character (C0, DEL, C1), bidirectional control or mark, line
// or paragraph separator, character the set cannot show, and each byte
// sequence that is no character at all. Everything else is kept as it is.
std::string quotedText(std::string_view bytes, Charset charset);

// The bytes, read in the user's set, as a CP437 text for the screen, of at
// most `longest` characters: what quotedText keeps, '?' for everything else
// and for a character the code page lacks. The screen shows every character
// of the code page, whichever set the terminal has.
std::string screenText(std::string_view bytes, Charset charset, std::size_t longest);

}  // namespace numeri
