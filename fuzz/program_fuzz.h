// One libFuzzer input run through a whole program: the bytes are its keys.
// The run must end, by the program's own way out or when the keys run out,
// with a sound screen model; long output is cut short by the break key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "break_key.h"
#include "console.h"
#include "watched_device.h"

namespace numeri {

// Enough for the longest legitimate output (a period of 63948 digits).
inline constexpr std::size_t FuzzChangeLimit = 300000;
inline constexpr std::size_t FuzzRequestLimit = 1 << 16;

template <class Program, class... Arguments>
int fuzzProgram(const std::uint8_t* data, std::size_t size, const Arguments&... arguments) {
  clearBreak();
  WatchedDevice device;
  pressBytes(device, data, size);
  device.limitRequests(FuzzRequestLimit);
  device.limitChanges(FuzzChangeLimit);
  std::string fault;
  {
    Console console(device);
    try {
      auto program = std::make_unique<Program>(arguments...);
      program->run(console);
    } catch (const BreakKey&) {
      console.writeBreakMark();
    }
    console.finish();
    fault = device.fault().empty() ? screenFault(console.screen()) : device.fault();
  }
  clearBreak();
  if (!fault.empty()) {
    std::fprintf(stderr, "screen fault: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}

}  // namespace numeri
