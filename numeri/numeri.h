// The launcher: a framed menu of the suite's ten programs; the chosen one runs
// in the same terminal, and the menu comes back when it ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "child_process_starter.h"
#include "console.h"
#include "program_basics.h"
#include "suite_programs.h"

namespace numeri {

class Numeri {
 public:
  static constexpr ProgramInfo Info{
      "numeri", "Il menu della raccolta: sceglie e avvia uno dei dieci programmi.",
      /*startsPrograms=*/true};

  // Rows of the menu screen.
  static constexpr int FirstProgramRow = 7;
  static constexpr int QuitRow = 18;
  // A message of one or two rows starts on MessageRow, a longer one a row
  // higher; the prompt goes below the message when the message reaches its row.
  static constexpr int MessageRow = 20;
  static constexpr int PromptRow = 22;

  Numeri();
  explicit Numeri(ProgramStarter& starter);

  void run(Console& console);

 private:
  void drawMenu(Console& console);
  void startProgram(Console& console, const SuiteProgram& program);
  void showMessage(Console& console, const std::vector<std::string>& rows);

  ChildProcessStarter children_;
  ProgramStarter& starter_;
};

}  // namespace numeri
