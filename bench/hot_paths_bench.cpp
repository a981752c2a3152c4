// The pieces every heavy scenario runs through, one character, digit or
// number at a time; items per second is the figure to watch.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "console.h"
#include "screen.h"
#include "text_io.h"

namespace numeri {
namespace {

// A device that never draws and has no keys: only the console's own work counts.
class NullDevice : public Device {
 public:
  KeyEvent nextKey(const Screen&, int) override { return {KeyStatus::Ended, {}}; }
  void screenChanged(const Screen&) override {}
  void dropKeys() override {}
  void finish(const Screen&) override {}
};

// 1000 digits: a dozen rows, so every pass wraps and, once the cursor is on
// row 25, scrolls.
std::array<char, 1000> makeText() {
  std::array<char, 1000> text{};
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('0' + (i * 7 + i / 13) % 10);
  return text;
}

void screenWriteWrapScroll(benchmark::State& state) {
  const auto text = makeText();
  const std::string_view view(text.data(), text.size());
  Screen screen;
  for (auto _ : state) {
    screen.writeText(view);
    benchmark::DoNotOptimize(screen.cursorRow());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.SetLabel("caratteri");
}
BENCHMARK(screenWriteWrapScroll);

// How periodo and sviluppo write: one digit per console call.
void consoleWriteDigit(benchmark::State& state) {
  NullDevice device;
  Console console(device);
  std::int32_t digit = 0;
  for (auto _ : state) {
    writeNumber(console, digit);
    digit = digit == 9 ? 0 : digit + 1;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("cifre");
}
BENCHMARK(consoleWriteDigit);

void readNumberFromLine(benchmark::State& state) {
  NullDevice device;
  Console console(device);
  constexpr std::string_view Line = "12 15 2147483647 -7 $FFFFFFFF +360   2095133040\t63949 0 113383";
  constexpr int NumbersInLine = 10;
  InputLine& input = console.inputLine();
  for (auto _ : state) {
    Line.copy(input.chars.data(), Line.size());
    input.length = static_cast<int>(Line.size());
    input.position = 0;
    for (int i = 0; i < NumbersInLine; ++i) benchmark::DoNotOptimize(readNumber(console));
  }
  state.SetItemsProcessed(state.iterations() * NumbersInLine);
  state.SetLabel("numeri");
}
BENCHMARK(readNumberFromLine);

}  // namespace
}  // namespace numeri
