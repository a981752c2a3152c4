/*
 * Draws the menu and answers its keys until E or Escape. run() draws the whole screen once; after
 * that, each key either turns the page, which repaints only the program rows, or starts a program,
 * which repaints only the message rows. Every repaint ends by parking the cursor below the frame.
 * The current page is the only state that changes, and it affects what is listed, not which keys
 * choose.
 */
#include "numeri.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "framed_screens.h"
#include "outcome_message.h"

namespace numeri {

namespace {

constexpr int FrameColour = 11;  // light cyan
constexpr int KeyColour = Yellow;
constexpr int NameColour = White;
constexpr int TextColour = LightGrey;
constexpr int MessageColour = 12;  // light red

constexpr int KeyColumn = 12;
constexpr int NameColumn = 16;
constexpr int DescriptionColumn = 28;

constexpr std::string_view Prompt = "Premi il tasto del programma che vuoi usare";

void writeEntry(Console& console, int row, std::string_view key, std::string_view name,
                std::string_view description) {
  console.moveCursor(KeyColumn, row);
  console.setTextColor(KeyColour);
  console.writeText(key);
  console.moveCursor(NameColumn, row);
  console.setTextColor(NameColour);
  console.writeText(name);
  console.moveCursor(DescriptionColumn, row);
  console.setTextColor(TextColour);
  console.writeText(description);
}

// A row inside the frame, blank in the current colours.
void clearInside(Console& console, int row) {
  // Columns 2 to ScreenColumns - 1, so the frame's two sides are not overwritten.
  console.moveCursor(2, row);
  for (int column = 2; column < ScreenColumns; ++column) console.writeText(" ");
}

// Below the frame, where "^C" after the break key and the shell's prompt after
// the end leave the menu whole.
void parkCursor(Console& console) { console.moveCursor(1, ScreenRows); }

}  // namespace

Numeri::Numeri(ProgramStarter& starter, std::span<const SuiteProgram> programs)
    : starter_(starter), programs_(programs) {}

int Numeri::pages() const {
  // Division rounded up: 10 programs give (10 + 9) / 10 = 1 page, 12 give 21 / 10 = 2.
  return (static_cast<int>(programs_.size()) + ProgramsPerPage - 1) / ProgramsPerPage;
}

// The keys past the digits are capital letters; either case chooses.
const SuiteProgram* Numeri::programForKey(std::uint8_t key) const {
  // Only the typed key is converted, so a program whose key in the table is a small letter could
  // not be chosen.
  if (key >= 'a' && key <= 'z') key = static_cast<std::uint8_t>(key - 'a' + 'A');
  for (const SuiteProgram& program : programs_)
    if (program.key == key) return &program;
  return nullptr;
}

void Numeri::run(Console& console) {
  drawMenu(console);
  for (;;) {
    const std::uint8_t key = console.readKey();
    if (key == 0) {
      // An extended key: its scan code is no choice, even when it reads as one.
      console.readKey();
      continue;
    }
    // Tested before the programs' keys, so E cannot serve as a program's key; nor can + once there
    // is more than one page.
    if (key == 'e' || key == 'E' || key == EscapeKey) return;
    if (key == PageKey && pages() > 1) {
      turnPage(console);
    } else if (const SuiteProgram* program = programForKey(key)) {
      startProgram(console, *program);
    }
  }
}

void Numeri::drawMenu(Console& console) {
  console.showCursor(false);
  console.setBackground(0);
  console.setTextColor(FrameColour);
  console.clearScreen();
  drawScreenFrame(console);
  console.setTextColor(Yellow);
  writeCentered(console, 3, "N U M E R I");
  console.setTextColor(White);
  writeCentered(console, 4, "Programmi per la teoria elementare dei numeri");
  drawPage(console);
  writeEntry(console, QuitRow, "E", "Esci", "Chiude numeri");
  showMessage(console, {});
}

void Numeri::drawPage(Console& console) {
  // page_ must stay below pages(), or the unsigned subtraction below would wrap. For 12 programs
  // on page_ 1, first is 10 and count is min(2, 10) = 2.
  const std::size_t first = static_cast<std::size_t>(page_) * ProgramsPerPage;
  const std::size_t count = std::min<std::size_t>(programs_.size() - first, ProgramsPerPage);
  int row = FirstProgramRow;
  for (const SuiteProgram& program : programs_.subspan(first, count)) {
    // One character with no terminating zero, hence the explicit length in {key, 1}.
    const char key[] = {static_cast<char>(program.key)};
    writeEntry(console, row++, {key, 1}, program.name, program.description);
  }
  if (pages() == 1) return;
  const char key[] = {static_cast<char>(PageKey)};
  writeEntry(console, PageRow, {key, 1}, "Altri",
             "Gli altri programmi (pagina " + std::to_string(page_ + 1) + " di " +
                 std::to_string(pages()) + ")");
}

void Numeri::turnPage(Console& console) {
  // Goes round to the first page after the last: with two pages, (1 + 1) % 2 = 0. run() calls this
  // only when there is more than one page.
  page_ = (page_ + 1) % pages();
  console.setTextColor(TextColour);
  // The next page may list fewer programs, so all the rows are blanked before it is drawn.
  for (int row = FirstProgramRow; row <= PageRow; ++row) clearInside(console, row);
  drawPage(console);
  parkCursor(console);
}

void Numeri::startProgram(Console& console, const SuiteProgram& program) {
  // The old message goes before the program starts, so it cannot be taken for news of this run.
  showMessage(console, {});
  console.lendTerminal();
  const ProgramOutcome outcome = starter_.run(program.name);
  // The terminal has to be taken back before anything more is drawn on it.
  console.reclaimTerminal();
  showMessage(console, outcomeMessage(program.name, outcome));
}

void Numeri::showMessage(Console& console, const std::vector<std::string>& rows) {
  for (int row = QuitRow + 1; row < ScreenRows - 1; ++row) clearInside(console, row);
  const int count = static_cast<int>(rows.size());
  // Three or four rows start on 19 instead of 20, so that four end on 22, still inside the frame.
  int row = count <= 2 ? MessageRow : MessageRow - 1;
  console.setTextColor(MessageColour);
  for (const std::string& text : rows) writeCentered(console, static_cast<std::int8_t>(row++), text);
  console.setTextColor(TextColour);
  // row is now the first one after the message. With four rows it is 23 and the prompt moves
  // there; with fewer, the prompt stays on PromptRow, 22.
  writeCentered(console, static_cast<std::int8_t>(std::max(row, PromptRow)), Prompt);
  parkCursor(console);
}

}  // namespace numeri
