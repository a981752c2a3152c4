// A line of the screen as it is read aloud: without the frames' box lines and
// the runs of blanks that lay the screen out, with the marks a voice would
// spell out put in words ("(max=2147483647)" as "massimo 2147483647", "(s/n)"
// as "s o n", ² as "al quadrato"). Pure, so it is tested natively.
#pragma once

#include <string>
#include <string_view>

namespace numeri {

// From a CP437 line to Italian UTF-8 text.
std::string spokenLine(std::string_view cp437);
// Whether a CP437 line has anything to say: something besides blanks and
// the box lines of a frame.
bool saysSomething(std::string_view cp437);

}  // namespace numeri
