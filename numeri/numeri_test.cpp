/*
 * Types keys at the menu on a scripted console and compares the screen with the expected rows,
 * using a fake starter in place of real programs. Launcher joins the three: run() queues the keys
 * and returns true when the menu was quit, false when the keys ran out first. Screen and starter
 * last through several runs of one Launcher, while each run makes a new Numeri. Expected rows are
 * built with framed(), which takes the column where the text begins.
 */
#include "numeri.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "scripted_console.h"

namespace numeri {
namespace {

using testing::ScriptedConsole;

// Records the programs asked for and answers with preset outcomes, checking
// that the menu is still on the screen when a program starts.
class FakeStarter : public ProgramStarter {
 public:
  explicit FakeStarter(const ScriptedConsole& screen) : screen_(screen) {}

  // Takes the outcomes from the front, one for each start, and gives a default one when none is
  // left. A test therefore presets only the outcomes it cares about, in the order of its keys.
  ProgramOutcome run(std::string_view name) override {
    started.emplace_back(name);
    menuShownAtStart.push_back(screen_.row(3).find("N U M E R I") != std::string::npos);
    if (outcomes.empty()) return {};
    ProgramOutcome next = outcomes.front();
    outcomes.erase(outcomes.begin());
    return next;
  }

  std::vector<std::string> started;
  std::vector<bool> menuShownAtStart;
  std::vector<ProgramOutcome> outcomes;

 private:
  const ScriptedConsole& screen_;
};

// A row inside the frame holding ASCII text from column on.
std::string framed(int column, std::string_view text) {
  // The two blank parts and the text fill the 78 columns inside the frame: for a text of 10 at
  // column 12, 10 blanks before and 80 - 1 - 11 - 10 = 58 after.
  const int after = ScreenColumns - 1 - (column - 1) - static_cast<int>(text.size());
  return "║" + std::string(column - 2, ' ') + std::string(text) + std::string(after, ' ') + "║";
}

struct Launcher {
  ScriptedConsole s;
  // Holds a reference to s, so s is declared first and destroyed last.
  FakeStarter starter{s};
  std::span<const SuiteProgram> programs = SuitePrograms;

  bool run(std::string_view keys) {
    s.type(keys);
    // A new Numeri each time, so every run begins on the first page with no message.
    return s.run([&](Console& c) { Numeri(starter, programs).run(c); });
  }
};

TEST(Numeri, MenuListsEveryProgramWithItsKeyInsideTheFrame) {
  Launcher l;
  // No keys at all: the menu is drawn, then the input runs out, which is not a quit.
  EXPECT_FALSE(l.run(""));
  EXPECT_EQ(l.s.rows(1, 6),
            "╔══════════════════════════════════════════════════════════════════════════════╗\n"
            "║                                                                              ║\n"
            "║                                 N U M E R I                                  ║\n"
            "║                Programmi per la teoria elementare dei numeri                 ║\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n");
  EXPECT_EQ(l.s.row(7), framed(12, "1   fattori     La scomposizione di un numero in fattori primi"));
  EXPECT_EQ(l.s.row(16), framed(12, "0   indovina    L'elaboratore indovina il numero che hai pensato"));
  EXPECT_EQ(l.s.rows(17, 25),
            "║                                                                              ║\n"
            "║          E   Esci        Chiude numeri                                       ║\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "║                 Premi il tasto del programma che vuoi usare                  ║\n"
            "║                                                                              ║\n"
            "╚══════════════════════════════════════════════════════════════════════════════╝\n"
            "\n");
  for (int row = 2; row <= 23; ++row) {
    // 0xBA is the double vertical line of CP437; no entry may overwrite either side of the frame.
    EXPECT_EQ(l.s.cell(1, row).ch, 0xBA) << row;
    EXPECT_EQ(l.s.cell(80, row).ch, 0xBA) << row;
  }
  int row = Numeri::FirstProgramRow;
  for (const SuiteProgram& program : SuitePrograms) {
    EXPECT_EQ(l.s.cell(12, row).ch, program.key);
    EXPECT_EQ(l.s.cell(12, row).foreground(), Yellow);
    std::string entry = std::string(1, static_cast<char>(program.key)) + "   " + std::string(program.name);
    // The key and three blanks put the name at column 12 + 4 = 16; padding to 16 characters puts
    // the description at 12 + 16 = 28.
    entry.resize(16, ' ');
    EXPECT_EQ(l.s.row(row), framed(12, entry + cp437ToUtf8(program.description)));
    ++row;
  }
  // Waiting below the frame, where "^C" or the shell's prompt will not touch it.
  EXPECT_EQ(l.s.cursorRow(), ScreenRows);
  EXPECT_EQ(l.s.cursorColumn(), 1);
  EXPECT_FALSE(l.s.screen().cursorVisible());
}

TEST(Numeri, EachKeyStartsItsProgramAndTheMenuComesBack) {
  Launcher l;
  std::string keys;
  // All the programs are chosen in one run, so each key after the first also shows that the menu
  // was reading again after a program ended.
  for (const SuiteProgram& program : SuitePrograms) keys += static_cast<char>(program.key);
  EXPECT_TRUE(l.run(keys + "E"));
  ASSERT_EQ(l.starter.started.size(), SuitePrograms.size());
  for (std::size_t i = 0; i < SuitePrograms.size(); ++i) {
    EXPECT_EQ(l.starter.started[i], SuitePrograms[i].name);
    EXPECT_TRUE(l.starter.menuShownAtStart[i]) << i;
  }
  EXPECT_EQ(l.s.row(7), framed(12, "1   fattori     La scomposizione di un numero in fattori primi"));
}

TEST(Numeri, OtherKeysAreIgnoredAndEOrEscapeQuits) {
  for (const char* quit : {"e", "E", "\x1b"}) {
    Launcher l;
    // None of the keys before the last belongs to a program, and a true result shows that the last
    // one did quit.
    EXPECT_TRUE(l.run(std::string("x \n.S") + quit)) << quit;
    EXPECT_TRUE(l.starter.started.empty()) << quit;
  }
}

TEST(Numeri, AnExtendedKeyIsNoChoiceEvenWhenItsScanCodeReadsAsOne) {
  Launcher l;
  // Read as a plain key, this code would quit the menu and the next would start a program. The
  // false result and the empty list below rule out both.
  l.s.pressExtended('e');  // Ctrl-F8
  l.s.pressExtended('1');
  EXPECT_FALSE(l.run(""));
  EXPECT_TRUE(l.starter.started.empty());
}

TEST(Numeri, WhyAProgramDidNotRunStaysOnTheMenuUntilTheNextChoice) {
  Launcher l;
  // Used up in this order by the three runs below, each of which starts one program.
  l.starter.outcomes = {
      {ProgramOutcome::Kind::Missing},
      {ProgramOutcome::Kind::Exited, 1, "fattori: manca il file numprimi.fil"},
      {ProgramOutcome::Kind::Exited, 255},
  };
  l.run("2");
  // The message has 60 characters, so centring leaves (80 - 60) / 2 = 10 columns before it and it
  // begins at column 11.
  EXPECT_EQ(l.s.row(Numeri::MessageRow),
            framed(11, "Il programma divisori non si trova nella cartella di numeri."));
  EXPECT_EQ(l.s.cell(11, Numeri::MessageRow).foreground(), 12);

  l.run("1");
  EXPECT_EQ(l.s.row(Numeri::MessageRow), framed(23, "fattori: manca il file numprimi.fil"));
  EXPECT_EQ(l.s.cursorRow(), ScreenRows);
  EXPECT_EQ(l.s.cursorColumn(), 1);

  // Status 255 is the break key, which gives no message, so the row must be blank again.
  l.run("3");
  EXPECT_EQ(l.s.row(Numeri::MessageRow), framed(2, ""));
}

TEST(Numeri, ALongMessageTakesTheRowsItNeedsAndThePromptGoesBelowIt) {
  Launcher l;
  // 9 + 69 = 78 characters, exactly the inside of the frame. Four of them joined by blanks must
  // therefore break into four full rows.
  const std::string row = "fattori: " + std::string(69, 'x');
  l.starter.outcomes = {
      {ProgramOutcome::Kind::Exited, 1, row + " " + row + " " + row + " " + row},
      {ProgramOutcome::Kind::Exited, 0},
  };
  l.run("1");
  // Four rows start one above MessageRow and cover 19 to 22, the prompt's usual row included, so
  // the prompt is expected on 23.
  for (int r = 19; r <= 22; ++r) EXPECT_EQ(l.s.row(r), framed(2, row)) << r;
  EXPECT_EQ(l.s.row(23), framed(19, "Premi il tasto del programma che vuoi usare"));

  // The next choice clears it all and puts the prompt back.
  l.run("1");
  // Row 23 is checked too, since the prompt that was moved there must not stay behind.
  for (int r = 19; r <= 23; ++r) {
    if (r == Numeri::PromptRow) continue;
    EXPECT_EQ(l.s.row(r), framed(2, "")) << r;
  }
  EXPECT_EQ(l.s.row(Numeri::PromptRow), framed(19, "Premi il tasto del programma che vuoi usare"));
}

// A suite of twelve: two pages, the keys after 0 are letters.
constexpr SuiteProgram Twelve[] = {
    {'1', "uno", "Il primo"},     {'2', "due", "Il secondo"},   {'3', "tre", "Il terzo"},
    {'4', "quattro", "Il quarto"}, {'5', "cinque", "Il quinto"}, {'6', "sei", "Il sesto"},
    {'7', "sette", "Il settimo"}, {'8', "otto", "L'ottavo"},    {'9', "nove", "Il nono"},
    {'0', "dieci", "Il decimo"},  {'A', "undici", "L'undicesimo"}, {'B', "dodici", "Il dodicesimo"},
};

TEST(Numeri, MoreProgramsThanAPageHoldsGoOnPagesTurnedWithPlus) {
  Launcher l;
  l.programs = Twelve;
  EXPECT_FALSE(l.run(""));
  EXPECT_EQ(l.s.row(16), framed(12, "0   dieci       Il decimo"));
  EXPECT_EQ(l.s.row(Numeri::PageRow), framed(12, "+   Altri       Gli altri programmi (pagina 1 di 2)"));
  EXPECT_EQ(l.s.cell(12, Numeri::PageRow).foreground(), Yellow);
  EXPECT_EQ(l.s.row(Numeri::QuitRow), framed(12, "E   Esci        Chiude numeri"));

  EXPECT_FALSE(l.run("+"));
  EXPECT_EQ(l.s.row(7), framed(12, "A   undici      L'undicesimo"));
  EXPECT_EQ(l.s.row(8), framed(12, "B   dodici      Il dodicesimo"));
  // The first page had entries on these rows, and the second has only two programs, so this fails
  // if turning the page does not blank them.
  for (int row = 9; row <= 16; ++row) EXPECT_EQ(l.s.row(row), framed(2, "")) << row;
  EXPECT_EQ(l.s.row(Numeri::PageRow), framed(12, "+   Altri       Gli altri programmi (pagina 2 di 2)"));
  EXPECT_EQ(l.s.row(Numeri::QuitRow), framed(12, "E   Esci        Chiude numeri"));
  EXPECT_EQ(l.s.cursorRow(), ScreenRows);

  // Every key chooses on any page, a letter in either case; + goes round.
  EXPECT_FALSE(l.run("b1+a+"));
  // The new run starts on page 1, where b chooses a program listed on page 2. After the first +, a
  // chooses on page 2, and the second + returns to page 1.
  EXPECT_EQ(l.starter.started, (std::vector<std::string>{"dodici", "uno", "undici"}));
  EXPECT_EQ(l.s.row(7), framed(12, "1   uno         Il primo"));
  EXPECT_EQ(l.s.row(Numeri::PageRow), framed(12, "+   Altri       Gli altri programmi (pagina 1 di 2)"));
}

TEST(Numeri, PlusTurnsNoPageWhenAllProgramsFitOnOne) {
  Launcher l;
  EXPECT_FALSE(l.run(""));
  // The whole screen is kept for comparison, so a page row or a changed entry anywhere would show.
  const std::string menu = l.s.text();
  EXPECT_FALSE(l.run("+"));
  EXPECT_EQ(l.s.text(), menu);
  EXPECT_TRUE(l.starter.started.empty());
}

}  // namespace
}  // namespace numeri
