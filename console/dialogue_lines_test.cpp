/*
 * Checks, as one string, what DialogueLines says for a sequence of screen writes. The fixture is
 * both the screen's row sink and the line listener: rows that scroll off or are cleared reach the
 * lines during the write itself, while the rest is said at a wait or at the finish. Both kinds of
 * output gather in the same text, so a wait returns what left the screen before it as well.
 */
#include "dialogue_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace numeri {
namespace {

// A screen whose rows leaving go to the lines, and the lines as one text:
// "\n" ends a line, "{-n}" takes n characters back.
class Said : public RowSink, public LineListener {
 public:
  Said() { screen.setRowSink(this); }
  ~Said() { screen.setRowSink(nullptr); }

  void rowLeftScreen(const Row& row, int length) override { lines.rowLeftScreen(row, length, *this); }
  void addText(std::string_view text) override { out += text; }
  void eraseText(int count) override { out += "{-" + std::to_string(count) + "}"; }
  void endLine() override { out += "\n"; }

  // What the lines said since the last wait, up to this one.
  std::string wait() {
    lines.atWait(screen, *this);
    std::string said = std::move(out);
    // A moved-from string has no specified content, so it is emptied before the next wait adds to
    // it.
    out.clear();
    return said;
  }
  void type(std::string_view keys) {
    for (const char ch : keys) screen.writeChar(static_cast<std::uint8_t>(ch));
  }

  Screen screen;
  DialogueLines lines;
  std::string out;
};

TEST(DialogueLines, PromptAndEchoMakeOneLineThatEndsWithTheNextRow) {
  Said said;
  said.screen.writeText("Che numero? (max=2147483647) ");
  EXPECT_EQ(said.wait(), "Che numero? (max=2147483647) ");
  said.type("36");
  EXPECT_EQ(said.wait(), "36");
  said.type("0");
  said.screen.newLine();
  // The line stays open through both echoes; its end comes only now, because the cursor waits on
  // row 2.
  EXPECT_EQ(said.wait(), "0\n");
  // An empty line typed: the program waits on the next row, and the empty
  // row shows once something follows it.
  said.screen.newLine();
  EXPECT_EQ(said.wait(), "");
  said.type("7");
  // Row 3 follows row 1, the row said last, with a blank row between: that gap is the line end
  // before the 7.
  EXPECT_EQ(said.wait(), "\n7");
}

TEST(DialogueLines, BackspaceTakesTheEchoBackAndTheOpenLineGoesOn) {
  Said said;
  said.screen.writeText("Numeratore? ");
  said.wait();
  said.type("12");
  said.wait();
  // Backspace as a program echoes it: back to column 14, a blank over the 2, and back again. The
  // row up to the cursor shrinks from 14 characters to 13, hence one taken back.
  said.screen.moveCursor(14, 1);
  said.type(" ");
  said.screen.moveCursor(14, 1);
  EXPECT_EQ(said.wait(), "{-1}");
  said.type("5 ");
  EXPECT_EQ(said.wait(), "5 ");
  // Enter: the blank after the typing is left behind, not taken back.
  said.screen.newLine();
  EXPECT_EQ(said.wait(), "\n");
}

TEST(DialogueLines, ClearedScreenRowsAreSaidOnceAndAGapStandsForBlankRows) {
  Said said;
  said.screen.writeText("Che numero? (max=2147483647) ");
  said.wait();
  said.type("360");
  said.screen.newLine();
  // Clearing sends row 1 out while its line is still open, so only the unsaid 360 and a line end
  // are added.
  said.screen.clear();
  said.screen.moveCursor(1, 10);
  said.screen.writeText("360 = 2");
  said.screen.moveCursor(8, 9);
  said.screen.writeText("3");
  said.screen.moveCursor(9, 10);
  said.screen.writeText("*3 *5");
  said.screen.newLine();
  said.screen.newLine();
  said.screen.writeText("Ancora? (s/n) ");
  said.screen.newLine();
  // Row 9 is said before row 10 although it was written later: the order is top to bottom. The
  // prompt loses its last blank because the cursor has left its row.
  EXPECT_EQ(said.wait(), "360\n\n       3\n360 = 2 *3 *5\n\nAncora? (s/n)\n");
}

TEST(DialogueLines, BlankRowsBetweenRowsThatLeaveTogetherMakeAGapToo) {
  Said said;
  said.screen.moveCursor(15, 5);
  said.screen.writeText("TITOLO");
  said.screen.moveCursor(12, 12);
  said.screen.writeText("Per favore, attendi...");
  said.screen.clear();
  // No wait is needed, as the clear itself says the rows. The six blank rows between 5 and 12
  // become one blank line, and the four above the title none, since nothing was said before it.
  EXPECT_EQ(said.out, "              TITOLO\n\n           Per favore, attendi...\n");
}

TEST(DialogueLines, ScrolledRowsAreSaidAsTheyLeaveAndNotAgain) {
  Said said;
  std::string expected;
  for (int i = 1; i <= 30; ++i) {
    said.screen.writeText("riga " + std::to_string(i));
    said.screen.newLine();
    // The line ends after rows 25 to 30 each scroll the screen once, so exactly the first six rows
    // have left.
    if (i <= 6) expected += "riga " + std::to_string(i) + "\n";
  }
  EXPECT_EQ(said.out, expected);
  for (int i = 7; i <= 30; ++i) expected += "riga " + std::to_string(i) + "\n";
  // The check above did not empty the text, so this wait returns all 30 rows, the first six not
  // repeated.
  EXPECT_EQ(said.wait(), expected);
  EXPECT_EQ(said.wait(), "");
}

TEST(DialogueLines, RowsThatLeaveUnsaidGoWholeWithNulAsABlank) {
  // crivello's blanked numbers are NUL cells; box lines go as they are.
  Said said;
  // The explicit length keeps the NULs, which would otherwise end the literal after "12".
  said.screen.writeText(std::string_view("12\0\0 15", 7));
  said.screen.newLine();
  said.screen.writeText("\xC9\xCD\xBB");
  said.screen.newLine();
  said.screen.newLine();
  said.screen.writeText(std::string(80, '7'));
  said.screen.clear();
  EXPECT_EQ(said.out, "12   15\n\xC9\xCD\xBB\n\n" + std::string(80, '7') + "\n");
}

TEST(DialogueLines, ARowWrittenAgainIsSaidAgainOnALineOfItsOwn) {
  Said said;
  for (int i = 0; i < 3; ++i) said.screen.writeText(std::string(80, 'a' + i));
  said.screen.moveCursor(17, 25);
  said.screen.writeText("Premi un tasto per cancellare i multipli di 2");
  said.wait();
  said.screen.moveCursor(1, 2);
  said.screen.writeText("    ");
  said.screen.moveCursor(17, 25);
  said.screen.writeText("Premi un tasto per cancellare i multipli di 3");
  // Row 2 changed away from the open line, so it ends that line and is said whole. Row 25 then
  // starts a new one, with no gap because row 3 still holds text.
  EXPECT_EQ(said.wait(), "\n    " + std::string(76, 'b') +
                             "\n                Premi un tasto per cancellare i multipli di 3");
}

TEST(DialogueLines, RowsBelowTheCursorFollowItAndTheEndSaysTheRest) {
  Said said;
  said.screen.moveCursor(1, 22);
  said.screen.writeText("Premi un tasto");
  said.screen.moveCursor(1, 24);
  said.screen.writeText("====");
  said.screen.moveCursor(15, 22);
  // The cursor is back on row 22, but that row was already said, so the line of row 24 is ended
  // and none is left open.
  EXPECT_EQ(said.wait(), "Premi un tasto\n\n====\n");
  said.out.clear();
  said.screen.moveCursor(1, 25);
  said.screen.writeText("fine");
  said.lines.finish(said.screen, said);
  EXPECT_EQ(said.out, "fine\n");
}

TEST(DialogueLines, ForgottenRowsAreSaidAgainAndARepeatedOpenLineOnAFreshLine) {
  Said said;
  said.screen.writeText("menu");
  said.screen.newLine();
  said.wait();
  said.lines.forget();
  EXPECT_EQ(said.wait(), "menu\n");
  said.screen.writeText("Numeratore? 1");
  said.wait();
  said.lines.repeatOpenLine();
  // Without the call this wait would say nothing, as the row has not changed.
  EXPECT_EQ(said.wait(), "Numeratore? 1");
}

}  // namespace
}  // namespace numeri
