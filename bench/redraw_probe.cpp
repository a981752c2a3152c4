// redraw_probe FRAMES: shows FRAMES full screens of digits on the terminal
// device, one after the other, and ends. Every cell but the last (which would
// scroll) changes from one frame to the next, so under pty_record the bytes
// of two counts differ by what redrawing the whole 80×25 screen costs, once
// per frame; start-up and the end cancel out.
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "console.h"
#include "program_basics.h"
#include "terminal_device.h"

int main(int argc, char** argv) {
  using namespace numeri;
  int frames = -1;
  if (argc == 2) {
    const std::string_view arg = argv[1];
    std::from_chars(arg.data(), arg.data() + arg.size(), frames);
  }
  if (frames < 0) {
    std::fprintf(stderr, "Uso: redraw_probe NUMERO_DI_SCHERMATE\n");
    return ExitUsage;
  }
  try {
    const auto device = openTerminalDevice();
    Console console(*device);
    // Digits without runs or shifts of one another, as a long expansion writes
    // them; frame k adds k to each, so no cell stays the same.
    std::array<std::uint8_t, ScreenColumns * ScreenRows - 1> base{};
    std::uint32_t seed = 63949;
    for (auto& digit : base) {
      seed = seed * 1103515245u + 12345u;
      digit = static_cast<std::uint8_t>((seed >> 16) % 10);
    }
    std::array<char, base.size()> cells{};
    for (int frame = 0; frame < frames; ++frame) {
      for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = static_cast<char>('0' + (base[i] + frame) % 10);
      console.moveCursor(1, 1);
      console.writeText(std::string_view(cells.data(), cells.size()));
      // Waiting for a key shows the screen at once, whatever the frame pacing.
      console.keyWaiting();
    }
    console.finish();
  } catch (const FatalError& error) {
    std::fprintf(stderr, "redraw_probe: %s\n", error.what());
    return ExitFatal;
  }
  return ExitNormal;
}
