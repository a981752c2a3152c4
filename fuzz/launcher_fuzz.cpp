// The launcher's menu on arbitrary keys read from standard input by the
// headless device, with a starter whose programs end in arbitrary ways and
// write arbitrary error lines. The starter may only be asked for the suite's
// own programs; after each one the menu must stand whole, with a message
// inside its frame exactly when the program did not end well.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "headless_run.h"
#include "numeri.h"
#include "program_starter.h"
#include "suite_programs.h"
#include "transcript.h"

namespace {

[[noreturn]] void failed(const std::string& what) {
  std::fprintf(stderr, "launcher: %s\n", what.c_str());
  std::abort();
}

class ArbitraryStarter : public numeri::ProgramStarter {
 public:
  explicit ArbitraryStarter(FuzzedDataProvider& input) : input_(input) {}

  numeri::ProgramOutcome run(std::string_view name) override {
    bool known = false;
    for (const numeri::SuiteProgram& program : numeri::SuitePrograms) known = known || program.name == name;
    if (!known) failed("asked to start " + std::string(name));
    numeri::ProgramOutcome outcome;
    outcome.kind = static_cast<numeri::ProgramOutcome::Kind>(input_.ConsumeIntegralInRange(0, 3));
    outcome.status = input_.ConsumeIntegral<int>();
    outcome.errorLine = input_.ConsumeRandomLengthString(200);
    using Kind = numeri::ProgramOutcome::Kind;
    endedWell = outcome.kind == Kind::Exited && (outcome.status == 0 || outcome.status == 255);
    return outcome;
  }

  std::optional<bool> endedWell;

 private:
  FuzzedDataProvider& input_;
};

// The menu as first drawn, to hold every later screen against. Only the
// inside of the frame below the entries (the message and the prompt) may
// change, and only after a program that did not end well; and the entries
// when there are pages of them.
class MenuWatch {
 public:
  explicit MenuWatch(ArbitraryStarter& starter) : starter_(starter) {}

  void keyAsked(const numeri::Screen& screen) {
    if (!menu_) {
      menu_ = screen;
      return;
    }
    bool areaAsDrawn = true;
    bool promptShown = false;
    for (int row = 1; row <= numeri::ScreenRows; ++row) {
      const bool area = row > FirstAreaRow - 1 && row <= LastAreaRow;
      // With more programs than a page holds, "+" turns the page of entries.
      const bool page = Paged && row >= numeri::Numeri::FirstProgramRow && row <= numeri::Numeri::PageRow;
      bool rowAsDrawn = true;
      bool rowIsPrompt = true;
      for (int column = 1; column <= numeri::ScreenColumns; ++column) {
        const bool inside = (area || page) && column > 1 && column < numeri::ScreenColumns;
        const bool same = screen.cell(column, row) == menu_->cell(column, row);
        if (!inside && !same) failed("the menu changed at " + std::to_string(column) + "," + std::to_string(row));
        rowAsDrawn = rowAsDrawn && same;
        rowIsPrompt = rowIsPrompt && screen.cell(column, row) == menu_->cell(column, numeri::Numeri::PromptRow);
      }
      areaAsDrawn = areaAsDrawn && (!area || rowAsDrawn);
      promptShown = promptShown || (area && rowIsPrompt);
    }
    if (!promptShown) failed("the prompt is gone");
    if (const auto endedWell = starter_.endedWell) {
      if (areaAsDrawn != *endedWell)
        failed(*endedWell ? "a message after a program that ended well" : "no message after a program that failed");
      starter_.endedWell.reset();
    }
  }

 private:
  static constexpr int FirstAreaRow = numeri::Numeri::QuitRow + 1;
  static constexpr int LastAreaRow = numeri::ScreenRows - 2;
  static constexpr bool Paged = numeri::SuitePrograms.size() > numeri::Numeri::ProgramsPerPage;

  ArbitraryStarter& starter_;
  std::optional<numeri::Screen> menu_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::vector<std::uint8_t> keys = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(0, 256));
  ArbitraryStarter starter(input);
  MenuWatch watch(starter);
  const auto run = numeri::fuzz::runHeadless(
      keys.data(), keys.size(), numeri::InputReading::KeyByKey, 100000,
      [&](numeri::Console& console) { numeri::Numeri(starter).run(console); },
      [&](const numeri::Screen& screen) { watch.keyAsked(screen); });
  if (!run.screenFault.empty()) failed("screen fault: " + run.screenFault);
  if (const std::string fault = numeri::fuzz::transcriptFault(run.transcript); !fault.empty())
    failed("transcript fault: " + fault);
  return 0;
}
