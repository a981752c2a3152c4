// Runs a program on the real headless device: the fuzz input is its standard
// input (a memory file), its transcript goes to another memory file and comes
// back as text. Output that goes on too long is cut short by the break key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "console.h"
#include "headless_device.h"
#include "transcript.h"

namespace numeri::fuzz {

struct HeadlessRun {
  std::string transcript;
  std::vector<std::size_t> waits;  // as in Transcript
  std::string screenFault;         // what was wrong with the last screen model, if anything
};

// Runs body on the console to its end: a BreakKey ends it with the break
// mark, as at the keyboard; then the console finishes its last screen.
void runToTheEnd(Console& console, const std::function<void(Console&)>& body);

// body runs the program on the console as runToTheEnd does. onKeyWait, when given, sees the screen whenever a
// key is asked for.
HeadlessRun runHeadless(const std::uint8_t* data, std::size_t size, InputReading reading,
                        std::size_t changeLimit, const std::function<void(Console&)>& body,
                        const std::function<void(const Screen&)>& onKeyWait = {});

}  // namespace numeri::fuzz
