// The launcher: a framed menu of the suite's ten programs; the chosen one runs
// in the same terminal, and the menu comes back when it ends.
#pragma once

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
      "numeri", "Il menu della raccolta: si sceglie uno dei dieci programmi e lo si avvia.",
      /*startsPrograms=*/true};

  // Rows of the menu screen.
  static constexpr int FirstProgramRow = 7;
  static constexpr int QuitRow = 18;
  // A message of one or two rows starts on MessageRow, a longer one a row
  // higher; the prompt goes below the message when the message reaches its row.
  static constexpr int MessageRow = 20;
  static constexpr int PromptRow = 22;

  // The starter runs the chosen program: as a child process in the terminal,
  // in the same module in the browser.
  explicit Numeri(ProgramStarter& starter);

  void run(Console& console);

 private:
  void drawMenu(Console& console);
  void startProgram(Console& console, const SuiteProgram& program);
  void showMessage(Console& console, const std::vector<std::string>& rows);

  ProgramStarter& starter_;
};

}  // namespace numeri
