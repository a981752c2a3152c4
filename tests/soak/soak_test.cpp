// Thousands of passes of every program on random valid and invalid input
// (fixed seeds): each pass must end at the repeat prompt, nothing may be
// allocated while a program runs, and the heap must not grow.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <type_traits>
#include <vector>

#include "allocation_count.h"
#include "crivello.h"
#include "diffquad.h"
#include "prime_table_fixture.h"
#include "soak_user.h"
#include "split_digits.h"
#include "suite_objects.h"
#include "sviluppo.h"

namespace numeri {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int Passes = 1000;  // the sanitizers slow every pass down tenfold and more
#else
constexpr int Passes = 5000;
#endif

Typed anyKey(std::mt19937& random) {
  static constexpr std::array<std::string_view, 8> keys = {
      "s", "S", "n", "N", "\n", " ", "7", std::string_view("\0P", 2)};
  return {std::string(keys[random() % keys.size()]), true};
}

Typed diffquadNumber(std::mt19937& random) { return mostlyIn(random, 1, DiffquadMax); }
Typed cubicifreStart(std::mt19937& random) { return mostlyIn(random, 1, SevenDigitsMax); }
Typed quadcifreStart(std::mt19937& random) { return mostlyIn(random, 1, SevenDigitsMax); }
// Start values from 113383 on may end the program at its overflow stop.
Typed treenneStart(std::mt19937& random) {
  switch (random() % 8) {
    case 0: return notANumber(random);
    case 1: return numberIn(random, -2147483647, 0);
    default: return numberIn(random, 1, 113382);
  }
}

Typed natural(std::mt19937& random) { return mostlyIn(random, 0, 2147483647); }
Typed periodoDenominator(std::mt19937& random) { return mostlyIn(random, 1, 64000); }
Typed sviluppoDenominator(std::mt19937& random) { return mostlyIn(random, 1, SviluppoMaxDenominator); }
// Whatever the answer, sviluppo goes on to the repeat prompt; a huge count of
// digits is left to the fuzz targets, which cut long output short.
Typed sviluppoDigits(std::mt19937& random) {
  Typed typed = random() % 8 == 0 ? notANumber(random) : numberIn(random, -3, 2000);
  typed.valid = true;
  return typed;
}

constexpr PromptAnswer FattoriPrompts[] = {{"Che numero? (max=2147483647) ", natural, true}};
constexpr PromptAnswer DivisoriPrompts[] = {{"Quale numero ? (max=2147483647) ", natural, true}};
constexpr PromptAnswer PeriodoPrompts[] = {
    {"Premi un tasto", natural, false, true},  // the key stays for the numerator
    {"Numeratore? ", natural},
    {"Denominatore? ", periodoDenominator, true},
};
constexpr PromptAnswer SviluppoPrompts[] = {
    {"Premi un tasto", natural, false, true},
    {"Numeratore? ", natural},
    {"Denominatore? ", sviluppoDenominator},
    {"Quante cifre decimali? ", sviluppoDigits, true},
};
constexpr PromptAnswer DiffquadPrompts[] = {{"Che numero ? (max=92680) ", diffquadNumber, true}};
constexpr PromptAnswer CubicifrePrompts[] = {{"(max 7 cifre) ", cubicifreStart, true}};
constexpr PromptAnswer QuadcifrePrompts[] = {{"(max 7 cifre) ", quadcifreStart, true}};
constexpr PromptAnswer TreennePrompts[] = {{"(max=2147483646) ", treenneStart, true}};
constexpr PromptAnswer IndovinaPrompts[] = {
    {"domande.", anyKey, false, true},
    {"? (S/N) ", anyKey},
};

const SoakPlan FattoriPlan{FattoriPrompts, true};
const SoakPlan DivisoriPlan{DivisoriPrompts, true};
// Refused answers are asked again, so a pass may wait many times.
const SoakPlan PeriodoPlan{PeriodoPrompts, false, true, 16};
const SoakPlan SviluppoPlan{SviluppoPrompts, false, true};
const SoakPlan DiffquadPlan{DiffquadPrompts};
const SoakPlan CubicifrePlan{CubicifrePrompts};
const SoakPlan QuadcifrePlan{QuadcifrePrompts};
const SoakPlan TreennePlan{TreennePrompts};
const SoakPlan IndovinaPlan{IndovinaPrompts, false, false, 8};

// What a pass of each program asks, by name. A program of the suite that is
// not here must go from its start straight to the repeat prompt: one that
// asks more fails, until its plan is written here.
struct KnownPlan {
  std::string_view name;
  const SoakPlan* plan;  // nullptr: not soaked in passes
};
const KnownPlan KnownPlans[] = {
    {"fattori", &FattoriPlan},     {"divisori", &DivisoriPlan},   {"periodo", &PeriodoPlan},
    {"sviluppo", &SviluppoPlan},   {"diffquad", &DiffquadPlan},   {"quadcifre", &QuadcifrePlan},
    {"cubicifre", &CubicifrePlan}, {"treenne", &TreennePlan},     {"indovina", &IndovinaPlan},
    {"crivello", nullptr},  // no repeat prompt: soaked by its own test below
};
const SoakPlan RepeatOnlyPlan{};

const SoakPlan* planOf(std::string_view name) {
  for (const KnownPlan& known : KnownPlans)
    if (known.name == name) return known.plan;
  return &RepeatOnlyPlan;
}

struct SoakCase {
  std::string_view name;
  const SoakPlan* plan;
  SoakReport (*run)(const SoakPlan& plan, unsigned seed);
};

// Test names and failure messages show the program, not the bytes of the case.
void PrintTo(const SoakCase& soakCase, std::ostream* out) { *out << soakCase.name; }

template <class Program>
SoakReport soakWith(const SoakPlan& plan, unsigned seed) {
  if constexpr (std::is_constructible_v<Program, std::vector<std::filesystem::path>>)
    return soak<Program>(plan, Passes, seed, testing::builtPrimeFileDirectories());
  else
    return soak<Program>(plan, Passes, seed);
}

// Every program of the suite that runs in passes.
template <class... Programs>
std::vector<SoakCase> soakCases(ProgramList<Programs...>) {
  std::vector<SoakCase> cases;
  for (const SoakCase& c : {SoakCase{Programs::Info.name, planOf(Programs::Info.name), soakWith<Programs>}...})
    if (c.plan != nullptr) cases.push_back(c);
  return cases;
}

class Soak : public ::testing::TestWithParam<SoakCase> {};

TEST_P(Soak, EveryPassEndsAtTheRepeatPromptWithoutAllocating) {
  const SoakCase& c = GetParam();
  const SoakReport report = c.run(*c.plan, 20240611);
  EXPECT_EQ(report.fault, "");
  EXPECT_EQ(report.passes, Passes);
  EXPECT_TRUE(report.endedByItself);
  EXPECT_EQ(report.allocationsWhileRunning, 0u);
  EXPECT_LE(report.liveBytesLast, report.liveBytesFirst);
  std::printf("%.*s: %d passes, heap %ld -> %ld bytes, peak RSS %ld -> %ld kB\n",
              static_cast<int>(c.name.size()), c.name.data(), report.passes, report.liveBytesFirst,
              report.liveBytesLast, report.peakRssFirstKb, report.peakRssLastKb);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, Soak, ::testing::ValuesIn(soakCases(SuiteObjects{})),
    [](const ::testing::TestParamInfo<SoakCase>& info) { return std::string(info.param.name); });

// crivello has no repeat prompt and runs once per start: it is started many
// times, each time with random keys, and must reach its last message.
TEST(Soak, CrivelloRunsToItsEndEveryTimeWithoutAllocating) {
  constexpr int Runs = Passes / 5;
  std::mt19937 random(20240611);
  const long liveBefore = heapFigures().liveBytes;
  for (int run = 1; run <= Runs; ++run) {
    clearBreak();
    WatchedDevice device;
    int keys = 0;
    std::size_t allocations = 0;
    std::size_t atLastReturn = 0;
    device.whenIdle([&](const Screen&) {
      allocations += heapFigures().allocations - atLastReturn;
      // Ten keys end the run; an extended key counts as two.
      if (++keys <= 20) {
        if (random() % 8 == 0)
          device.press(Key::scanCode(static_cast<std::uint8_t>(random())));
        else
          device.press(Key::character(static_cast<std::uint8_t>(' ' + random() % 95)));
      }
      atLastReturn = heapFigures().allocations;
    });
    bool ended = false;
    std::string fault;
    std::string lastRow;
    atLastReturn = heapFigures().allocations;
    {
      Console console(device);
      try {
        Crivello program;
        program.run(console);
        ended = true;
      } catch (const BreakKey&) {
      }
      fault = device.fault().empty() ? screenFault(console.screen()) : device.fault();
      lastRow = console.screen().rowText(ScreenRows);
    }
    clearBreak();
    ASSERT_TRUE(ended) << "run " << run;
    ASSERT_EQ(fault, "") << "run " << run;
    ASSERT_EQ(allocations, 0u) << "run " << run;
    ASSERT_EQ(lastRow, "Tutti i numeri rimasti sullo schermo sono primi!     Premi un tasto per finire");
  }
  EXPECT_EQ(heapFigures().liveBytes, liveBefore);
  std::printf("crivello: %d runs, heap %ld -> %ld bytes\n", Runs, liveBefore, heapFigures().liveBytes);
}

}  // namespace
}  // namespace numeri
