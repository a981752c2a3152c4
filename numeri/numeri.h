// The launcher: a framed menu of the suite's programs; the chosen one runs
// in the same terminal, and the menu comes back when it ends.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "program_basics.h"
#include "program_starter.h"
#include "suite_programs.h"

namespace numeri {

class Numeri {
 public:
  static constexpr ProgramInfo Info{
      "numeri", "Il menu della raccolta: si sceglie uno dei suoi programmi e lo si avvia.",
      /*startsPrograms=*/true};

  // Rows of the menu screen.
  static constexpr int FirstProgramRow = 7;
  // A page of the menu lists this many programs; with more, the row under
  // them gives the key to the next page.
  static constexpr int ProgramsPerPage = 10;
  static constexpr int PageRow = FirstProgramRow + ProgramsPerPage;
  static constexpr std::uint8_t PageKey = '+';
  static constexpr int QuitRow = 18;
  // A message of one or two rows starts on MessageRow, a longer one a row
  // higher; the prompt goes below the message when the message reaches its row.
  static constexpr int MessageRow = 20;
  static constexpr int PromptRow = 22;

  // The starter runs the chosen program: as a child process in the terminal,
  // in the same module in the browser. A program's key starts it whichever
  // page is shown.
  explicit Numeri(ProgramStarter& starter, std::span<const SuiteProgram> programs = SuitePrograms);

  void run(Console& console);

 private:
  int pages() const;
  const SuiteProgram* programForKey(std::uint8_t key) const;
  void drawMenu(Console& console);
  void drawPage(Console& console);
  void turnPage(Console& console);
  void startProgram(Console& console, const SuiteProgram& program);
  void showMessage(Console& console, const std::vector<std::string>& rows);

  ProgramStarter& starter_;
  std::span<const SuiteProgram> programs_;
  int page_ = 0;
};

}  // namespace numeri
