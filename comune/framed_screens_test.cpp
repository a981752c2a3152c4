/*
 * Draws the framed screens on a scripted 80 by 25 console and compares its rows, cells and cursor
 * with expected values. The helpers build expected rows as UTF-8, the form row gives back, while
 * columns are counted in CP437, where one byte is one cell. run returns false when the code inside
 * asks for a key that was not scripted. What one run leaves on a console is still there for the
 * next.
 */
#include "framed_screens.h"

#include <gtest/gtest.h>

#include <string>

#include "scripted_console.h"

namespace numeri {
namespace {

using testing::ScriptedConsole;
using testing::toCp437;

// An author of the length the screens were laid out for, independent of the build settings.
const AuthorCredits EightLetterAuthor{"A. Rossi", {"Liceo Galilei", "Via Roma 1, Pisa", "rossi@liceo.it"}};

// Gives a row 80 columns wide: 78 line characters between two corners. Each takes several bytes in
// UTF-8, so it is appended as a string and size() is not the width.
std::string border(const char* left, const char* right) {
  std::string row = left;
  for (int i = 0; i < 78; ++i) row += "═";
  return row + right;
}

const std::string Top = border("╔", "╗");
const std::string Bottom = border("╚", "╝");
const std::string Side = "║" + std::string(78, ' ') + "║";

// A row as it looks inside the frame, with UTF-8 text from the given column.
std::string framedRow(int column, const std::string& text) {
  // Column 1 holds the frame's side, so text at column 27 has 25 blanks before it inside. A column
  // below 2 would become a huge size.
  std::string inside = std::string(static_cast<std::size_t>(column - 2), ' ') + toCp437(text);
  // Also cuts whatever would pass column 79.
  inside.resize(78, ' ');
  return "║" + cp437ToUtf8(inside) + "║";
}

// The alphabet repeats so that a cut or shift shows as a wrong letter: letters(28) ends in "zab".
std::string letters(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += static_cast<char>('a' + i % 26);
  return s;
}

TEST(FramedScreens, CenterColumn) {
  // The columns follow (80 - length) / 2 + 1 in whole numbers, never below 1: 37 characters leave
  // 43, half is 21, so the column is 22. 100 characters would give -9 and are held at 1.
  const struct {
    std::string text;
    int column;
  } cases[] = {
      {"", 41},
      {"Premi un tasto", 34},
      {"PERIODO E ANTIPERIODO DI UNA FRAZIONE", 22},
      {"SVILUPPO INGENUO DI UNA FRAZIONE", 25},
      {letters(78), 2},
      {letters(79), 1},
      {letters(80), 1},
      {letters(100), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.size());
    EXPECT_EQ(int{centerColumn(c.text)}, c.column);
  }
}

TEST(FramedScreens, InitGivesBrightWhiteOnBlack) {
  ScriptedConsole s;
  s.run([](Console& c) {
    // Another background is set first, so the checks fail if initFramedScreens leaves it alone.
    c.setBackground(1);
    initFramedScreens(c);
    c.clearScreen();
    c.writeText("x");
  });
  EXPECT_EQ(s.cell(1, 1).foreground(), White);
  EXPECT_EQ(s.cell(1, 1).background(), 0);
  EXPECT_EQ(s.cell(2, 1).background(), 0);
  EXPECT_FALSE(s.cell(1, 1).blinks());
}

TEST(FramedScreens, WriteCenteredEndsTheLineOnlyAboveRow25) {
  ScriptedConsole s;
  s.run([](Console& c) {
    // Marks row 1: a line end on row 25 would scroll this text away.
    c.writeText("top");
    writeCentered(c, 22, "Premi un tasto");
  });
  EXPECT_EQ(s.row(22), std::string(33, ' ') + "Premi un tasto");
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(s.cursorRow(), 23);

  s.run([](Console& c) { writeCentered(c, 25, "Premi un tasto"); });
  EXPECT_EQ(s.row(1), "top");  // nothing scrolled
  EXPECT_EQ(s.row(25), std::string(33, ' ') + "Premi un tasto");
  // 14 characters from column 34 end in column 47, and without a line end the cursor rests just
  // after them.
  EXPECT_EQ(s.cursorColumn(), 48);
  EXPECT_EQ(s.cursorRow(), 25);
}

TEST(FramedScreens, WriteCenteredCutsALongTextTo80) {
  ScriptedConsole s;
  s.run([](Console& c) { writeCentered(c, 5, letters(100)); });
  EXPECT_EQ(s.row(5), letters(80));
  EXPECT_EQ(s.row(6), "");
  // The 80th character already moved the cursor down; the line end moves it once more.
  EXPECT_EQ(s.cursorRow(), 7);
}

TEST(FramedScreens, FrameAroundRows1To24) {
  ScriptedConsole s;
  s.run([](Console& c) {
    c.setTextColor(White);
    c.clearScreen();
    drawScreenFrame(c);
  });
  EXPECT_EQ(s.row(1), Top);
  for (int row = 2; row <= 23; ++row) EXPECT_EQ(s.row(row), Side) << row;
  EXPECT_EQ(s.row(24), Bottom);
  EXPECT_EQ(s.row(25), "");
  // A cell holds the CP437 byte, here ╝, while row converts to UTF-8.
  EXPECT_EQ(s.cell(80, 24).ch, 0xBC);
  EXPECT_EQ(s.cell(80, 24).foreground(), White);
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(s.cursorRow(), 25);
}

TEST(FramedScreens, CreditsScreenOfBothFractionPrograms) {
  const struct {
    const char* title;
    int titleColumn;
  } cases[] = {{"PERIODO E ANTIPERIODO DI UNA FRAZIONE", 22}, {"SVILUPPO INGENUO DI UNA FRAZIONE", 25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    ScriptedConsole s;
    bool visible = false;
    s.run([&](Console& console) {
      console.writeText("earlier output");
      showCreditsScreen(console, c.title, "1.1", "1998", EightLetterAuthor);
      visible = console.screen().cursorVisible();
    });
    EXPECT_TRUE(visible);  // the caller decides about the cursor
    EXPECT_EQ(s.row(1), Top);
    EXPECT_EQ(s.row(10), framedRow(c.titleColumn, c.title));
    EXPECT_EQ(s.row(11), framedRow(27, "vers. 1.1 (1998) by A. Rossi"));
    EXPECT_EQ(s.row(14), framedRow(30, "Indirizzo dell'autore:"));
    EXPECT_EQ(s.row(15), framedRow(34, "Liceo Galilei"));
    EXPECT_EQ(s.row(16), framedRow(33, "Via Roma 1, Pisa"));
    EXPECT_EQ(s.row(17), framedRow(34, "rossi@liceo.it"));
    for (int row : {2, 9, 12, 13, 18, 22, 23}) EXPECT_EQ(s.row(row), Side) << row;
    EXPECT_EQ(s.row(24), Bottom);
    EXPECT_EQ(s.row(25), "");
    EXPECT_EQ(s.cursorColumn(), 48);
    EXPECT_EQ(s.cursorRow(), 17);
  }
}

TEST(FramedScreens, CreditsScreenCutsEachLineTo80) {
  // With the 20 characters before it, this signature makes a line of 90. Cut to 80, a line starts
  // at column 1 and overwrites both sides of the frame.
  const std::string signature = letters(70);
  const std::string contact = letters(90);
  const AuthorCredits longAuthor{signature, {contact, "", "x"}};
  ScriptedConsole s;
  s.run([&](Console& c) { showCreditsScreen(c, letters(85), "1.1", "1998", longAuthor); });
  EXPECT_EQ(s.row(10), letters(80));
  EXPECT_EQ(s.row(11), ("vers. 1.1 (1998) by " + letters(70)).substr(0, 80));
  EXPECT_EQ(s.row(15), letters(80));
  EXPECT_EQ(s.row(16), Side);  // an empty line only moves the cursor
  EXPECT_EQ(s.row(17), framedRow(40, "x"));
}

TEST(FramedScreens, CreditsScreenUsesTheBuildSettings) {
  ScriptedConsole s;
  s.run([](Console& c) { showCreditsScreen(c, "T", "1.1", "1998"); });
  const std::string line = "vers. 1.1 (1998) by " + cp437ToUtf8(authorSignature);
  // The column is counted on the CP437 text: an accented letter is two bytes in UTF-8 and would
  // move the line too far left.
  EXPECT_EQ(s.row(11), framedRow(centerColumn(toCp437(line)), line));
  for (int i = 0; i < 3; ++i) {
    const std::string contact = cp437ToUtf8(authorContact[i]);
    EXPECT_EQ(s.row(15 + i), framedRow(centerColumn(authorContact[i]), contact)) << i;
  }
}

TEST(FramedScreens, TitleScreenOfTheSieve) {
  ScriptedConsole s;
  s.type("x");
  EXPECT_TRUE(s.run([](Console& c) { showTitleScreen(c, "Il crivello di Eratostene", 1988, "A. Rossi"); }));
  EXPECT_EQ(s.device.keysLeft(), 0u);
  EXPECT_EQ(s.row(1), Top);
  // On this screen the columns are (80 - length) / 2, one less than centerColumn gives: 25
  // characters start at 27, not 28.
  EXPECT_EQ(s.row(10), framedRow(27, "Il crivello di Eratostene"));
  EXPECT_EQ(s.row(12), framedRow(32, "(C)1988 A. Rossi"));
  EXPECT_EQ(s.row(22), framedRow(26, "Premi un tasto per iniziare"));
  EXPECT_EQ(s.row(24), Bottom);
  EXPECT_EQ(s.row(25), "");
}

TEST(FramedScreens, TitleScreenWaitsForOneKeyPress) {
  ScriptedConsole s;
  // No key is scripted, so the run stops in the wait, with the prompt already on the screen.
  EXPECT_FALSE(s.run([](Console& c) { showTitleScreen(c, "T", 1988, "A. Rossi"); }));
  EXPECT_EQ(s.row(22), framedRow(26, "Premi un tasto per iniziare"));

  // A function key is one press: its scan code is not left for the next read.
  s.pressExtended(59);
  EXPECT_TRUE(s.run([](Console& c) { showTitleScreen(c, "T", 1988, "A. Rossi"); }));
  EXPECT_FALSE(s.run([](Console& c) { c.readKey(); }));
}

TEST(FramedScreens, TitleScreenCutsLongTextsToStartAtColumn1) {
  ScriptedConsole s;
  s.type("x");
  s.run([](Console& c) { showTitleScreen(c, letters(90), 1988, letters(75)); });
  // The 78 characters kept start at column 1 and cover the left side; the blank in column 79 and
  // the right side stay.
  EXPECT_EQ(s.row(10), letters(78) + " ║");
  EXPECT_EQ(s.row(11), Side);
  EXPECT_EQ(s.row(12), ("(C)1988 " + letters(75)).substr(0, 78) + " ║");
  EXPECT_EQ(s.row(13), Side);
}

}  // namespace
}  // namespace numeri
