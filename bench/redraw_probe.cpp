// redraw_probe full|blank: draws one screen on the terminal device and ends.
// "full" fills every cell but the last with digits (the last would scroll),
// "blank" writes nothing; under pty_record the difference of the two byte
// counts is what one full redraw of the 80×25 screen costs.
#include <array>
#include <cstdio>
#include <string_view>

#include "console.h"
#include "entry.h"
#include "terminal_device.h"

int main(int argc, char** argv) {
  using namespace numeri;
  const std::string_view mode = argc == 2 ? argv[1] : "";
  if (mode != "full" && mode != "blank") {
    std::fprintf(stderr, "Uso: redraw_probe full|blank\n");
    return ExitUsage;
  }
  try {
    const auto device = openTerminalDevice();
    Console console(*device);
    if (mode == "full") {
      // Digits without runs, as a long expansion writes them, in one text so
      // that the device sees one change.
      static constexpr std::string_view Digits = "1428570369";
      std::array<char, ScreenColumns * ScreenRows - 1> cells{};
      for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = Digits[i % Digits.size()];
      console.writeText(std::string_view(cells.data(), cells.size()));
    }
    console.finish();
  } catch (const FatalError& error) {
    std::fprintf(stderr, "redraw_probe: %s\n", error.what());
    return ExitFatal;
  }
  return ExitNormal;
}
