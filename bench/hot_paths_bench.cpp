// The pieces every heavy scenario runs through, one character, digit or
// number at a time; items per second is the figure to watch.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "console.h"
#include "digit_lanes.h"
#include "digit_step.h"
#include "prime_table.h"
#include "screen.h"
#include "text_io.h"
#include "trial_division.h"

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

// The longest period the denominator limit allows: 63948 digits of 1/63949,
// dividing at each step, and with the reciprocal worked out once, as the
// programs run.
template <class Divisor>
void digitStepLoop(benchmark::State& state) {
  constexpr int Digits = 63948;
  const Divisor divisor(63949);
  for (auto _ : state) {
    std::int32_t remainder = 1;
    std::int8_t digit = 0;
    for (int i = 0; i < Digits; ++i) {
      digitStep(divisor, remainder, digit);
      benchmark::DoNotOptimize(digit);
    }
  }
  state.SetItemsProcessed(state.iterations() * Digits);
  state.SetLabel("cifre");
}
BENCHMARK(digitStepLoop<std::int32_t>)->Name("digitStepLoop");
BENCHMARK(digitStepLoop<DigitDivisor>)->Name("digitStepReciprocalLoop");

// Whole blocks of side-by-side chains, as sviluppo works its long expansions.
void digitLanesLoop(benchmark::State& state) {
  constexpr std::int32_t Divisor = 63949;
  constexpr int Blocks = 200;
  DigitLanes lanes(Divisor);
  for (auto _ : state) {
    std::int32_t remainder = 1;
    for (int i = 0; i < Blocks; ++i) {
      lanes.workBlock(remainder);
      benchmark::DoNotOptimize(lanes.block().data());
    }
  }
  state.SetItemsProcessed(state.iterations() * Blocks * DigitLanes::BlockDigits);
  state.SetLabel("cifre");
}
BENCHMARK(digitLanesLoop);

// The table as the programs load it, from the numprimi.fil of the build.
const PrimeTable& loadedPrimes() {
  static const auto table = [] {
    auto primes = std::make_unique<PrimeTable>();
    NullDevice device;
    Console console(device);
    loadPrimeTable(console, "", 1, *primes, standardPrimeFileDirectories());
    return primes;
  }();
  return *table;
}

// A prime tries every entry up to 46337; 2095133040 has the most divisors.
void trialDivision(benchmark::State& state) {
  const PrimeTable& primes = loadedPrimes();
  const auto n = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    int factors = 0;
    const auto count = [&](std::int32_t, std::int16_t, std::int32_t) { ++factors; };
    benchmark::DoNotOptimize(divideByPrimes(n, primes, count));
    benchmark::DoNotOptimize(factors);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("numeri");
}
BENCHMARK(trialDivision)->Arg(2147483647)->Arg(2095133040);

// A device that types the same line, and Enter, again and again.
class LineTypingDevice : public NullDevice {
 public:
  explicit LineTypingDevice(std::string_view line) : line_(line) {}
  KeyEvent nextKey(const Screen&, int) override {
    const std::uint8_t code = next_ < line_.size() ? static_cast<std::uint8_t>(line_[next_]) : EnterKey;
    next_ = next_ < line_.size() ? next_ + 1 : 0;
    return {KeyStatus::Ready, Key::character(code)};
  }

 private:
  std::string_view line_;
  std::size_t next_ = 0;
};

// Each pass types the line (with its echo) and reads its ten numbers.
void readNumberFromLine(benchmark::State& state) {
  constexpr std::string_view Line = "12 15 2147483647 -7 $FFFFFFFF +360   2095133040\t63949 0 113383";
  constexpr int NumbersInLine = 10;
  LineTypingDevice device(Line);
  Console console(device);
  for (auto _ : state) {
    for (int i = 0; i < NumbersInLine; ++i) benchmark::DoNotOptimize(readNumber(console));
  }
  state.SetItemsProcessed(state.iterations() * NumbersInLine);
  state.SetLabel("numeri");
}
BENCHMARK(readNumberFromLine);

}  // namespace
}  // namespace numeri
