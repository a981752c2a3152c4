/*
 * Drives Screen through its public calls alone and checks the cells, the cursor and the rows
 * handed to a RowSink. Tests that look at rows leaving the screen attach a recording sink before
 * the first write, so that scrolls and clears can be compared with the text written earlier. Every
 * test builds its own Screen, so no state carries over. Together they pin down wrapping at column
 * 80, scrolling on row 25, the colours of blanked rows and the ring of rows behind scrolling.
 */
#include "screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numeri {
namespace {

// Keeps a trimmed copy of the text, not the reference: Screen blanks the slot right after the
// call, so the Row would soon show the blanks instead.
class RecordingSink : public RowSink {
 public:
  void rowLeftScreen(const Row& row, int length) override { rows.push_back(trimmedText(row, length)); }
  std::vector<std::string> rows;
};

TEST(Screen, StartsBlankLightGreyOnBlackWithCursorHome) {
  Screen screen;
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.attribute(), LightGrey);
  EXPECT_EQ(screen.lastTextRow(), 0);
  EXPECT_TRUE(screen.cursorVisible());
}

TEST(Screen, CharacterAtColumn80MovesCursorToNextRowAtOnce) {
  Screen screen;
  screen.moveCursor(79, 3);
  // From column 79 there is room for 81 - 79 = 2 characters, so a text of exactly 2 already takes
  // the wrapping path; the empty remainder then goes to row 4 and changes nothing.
  screen.writeText("ab");
  EXPECT_EQ(screen.cell(80, 3).ch, 'b');
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.cursorRow(), 4);
}

TEST(Screen, WritingUpToColumn80OfRow24DoesNotScroll) {
  Screen screen;
  screen.writeText("top");
  screen.moveCursor(1, 24);
  screen.writeText(std::string(80, 'x'));
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.cursorRow(), 25);
  EXPECT_EQ(screen.rowText(1), "top");
}

TEST(Screen, OnlyColumn80OfRow25Scrolls) {
  Screen screen;
  RecordingSink sink;
  screen.setRowSink(&sink);
  screen.writeText("top");
  screen.moveCursor(1, 25);
  // 79 characters leave the cursor waiting at column 80 of row 25, so the next single character is
  // the one that fills the row and scrolls.
  screen.writeText(std::string(79, 'y'));
  EXPECT_EQ(screen.rowText(1), "top");
  screen.writeText("z");
  EXPECT_EQ(screen.rowText(1), "");
  EXPECT_EQ(screen.rowText(24), std::string(79, 'y') + "z");
  EXPECT_EQ(screen.rowText(25), "");
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.cursorRow(), 25);
  EXPECT_EQ(sink.rows, std::vector<std::string>{"top"});
}

TEST(Screen, NewLineScrollsOnlyOnRow25) {
  Screen screen;
  screen.writeText("first");
  screen.moveCursor(10, 24);
  // From column 10, so that the return to column 1 is checked too.
  screen.newLine();
  EXPECT_EQ(screen.cursorRow(), 25);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.rowText(1), "first");
  screen.writeText("last");
  screen.newLine();
  EXPECT_EQ(screen.rowText(24), "last");
  EXPECT_EQ(screen.rowText(1), "");
  EXPECT_EQ(screen.cursorRow(), 25);
}

TEST(Screen, MoveCursorOutsideLeavesCursor) {
  Screen screen;
  screen.moveCursor(5, 6);
  // The first four pairs each break one bound, the last breaks both lower ones. A refused move
  // must leave both coordinates alone, even when one of them was valid.
  for (auto [column, row] : {std::pair{0, 1}, {81, 1}, {1, 0}, {1, 26}, {-3, -3}}) {
    screen.moveCursor(column, row);
    EXPECT_EQ(screen.cursorColumn(), 5);
    EXPECT_EQ(screen.cursorRow(), 6);
  }
  screen.moveCursor(80, 25);
  EXPECT_EQ(screen.cursorColumn(), 80);
  EXPECT_EQ(screen.cursorRow(), 25);
}

TEST(Screen, ClearFillsWithCurrentBackgroundAndReportsWipedRows) {
  Screen screen;
  RecordingSink sink;
  screen.setRowSink(&sink);
  screen.writeText("one");
  screen.moveCursor(1, 3);
  screen.writeText("three");
  screen.setBackground(1);
  screen.clear();
  // Row 2 is reported although it is empty, because clear walks from row 1 to the last row with
  // text, here row 3. Rows 4 to 25 are not reported.
  EXPECT_EQ(sink.rows, (std::vector<std::string>{"one", "", "three"}));
  // Row 12 was never written on, yet it is filled again: it was blanked in attribute 0x07 and the
  // current one is 0x17.
  EXPECT_EQ(screen.cell(40, 12).background(), 1);
  EXPECT_EQ(screen.cell(80, 25).background(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.cursorRow(), 1);
  screen.clear();  // a blank screen reports nothing
  EXPECT_EQ(sink.rows.size(), 3u);
  // Rows nobody wrote on still take the new colours.
  screen.setBackground(2);
  screen.clear();
  EXPECT_EQ(screen.cell(1, 1).background(), 2);
  EXPECT_EQ(screen.cell(80, 25).background(), 2);
}

TEST(Screen, ScrollingPastManyScreensKeepsRowOrderAndBlanksEachNewRow) {
  Screen screen;
  RecordingSink sink;
  screen.setRowSink(&sink);
  constexpr int Lines = 1000;  // the ring of rows goes round forty times
  for (int i = 1; i <= Lines; ++i) {
    screen.setBackground(i % 8);
    screen.writeText("line " + std::to_string(i));
    screen.newLine();
  }
  ASSERT_EQ(sink.rows.size(), static_cast<std::size_t>(Lines - 24));
  for (int i = 1; i <= Lines - 24; ++i) EXPECT_EQ(sink.rows[i - 1], "line " + std::to_string(i));
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(screen.rowText(r), "line " + std::to_string(Lines - 24 + r));
  EXPECT_EQ(screen.rowText(25), "");
  // The blank row scrolled in takes the colours of the moment it appeared.
  EXPECT_EQ(screen.cell(80, 25).background(), Lines % 8);
  EXPECT_EQ(screen.cell(80, 24).background(), (Lines - 1) % 8);
  EXPECT_EQ(screen.lastTextRow(), 24);
  screen.clear();
  // The clear hands over the 24 rows still on the screen, 976 + 24 = 1000, the last written coming
  // last.
  EXPECT_EQ(sink.rows.size(), static_cast<std::size_t>(Lines));
  EXPECT_EQ(sink.rows.back(), "line " + std::to_string(Lines));
  EXPECT_EQ(screen.lastTextRow(), 0);
}

TEST(Screen, ADigitRunWrapsAtColumn80AndScrollsOnlyAtRow25) {
  Screen screen;
  RecordingSink sink;
  screen.setRowSink(&sink);
  screen.writeText("top");
  screen.moveCursor(75, 24);
  std::string digits;
  for (int i = 0; i < 6 + 80 + 80 + 3; ++i) digits += static_cast<char>('0' + i % 10);
  screen.writeText(digits);
  // 6 digits end row 24, 80 fill row 25 and scroll, 80 more scroll again, 3 remain.
  EXPECT_EQ(sink.rows, (std::vector<std::string>{"top", ""}));
  // The run began on row 24 and two scrolls carried that row to 22. Columns 1 to 74 were never
  // written and read as blanks.
  EXPECT_EQ(screen.rowText(22), std::string(74, ' ') + digits.substr(0, 6));
  EXPECT_EQ(screen.rowText(23), digits.substr(6, 80));
  EXPECT_EQ(screen.rowText(24), digits.substr(86, 80));
  EXPECT_EQ(screen.rowText(25), digits.substr(166));
  EXPECT_EQ(screen.cursorColumn(), 4);
  EXPECT_EQ(screen.cursorRow(), 25);
}

TEST(Screen, BlanksWrittenOverTextLeaveNoTrailingBlanks) {
  Screen screen;
  RecordingSink sink;
  screen.setRowSink(&sink);
  screen.writeText("abc   ");
  screen.moveCursor(2, 1);
  screen.writeText("  ");
  screen.moveCursor(1, 2);
  screen.writeText(std::string(80, ' '));
  // The written length of row 1 stays 6 after the overwrite, so the trimming has to come from
  // looking at the characters. Row 2 counts 80 written cells and still holds no text.
  EXPECT_EQ(screen.rowText(1), "a");
  EXPECT_EQ(screen.lastTextRow(), 1);
  screen.clear();
  EXPECT_EQ(sink.rows, std::vector<std::string>{"a"});
}

TEST(Screen, ColoursAndBlink) {
  Screen screen;
  // 14 + 128 is 0x8E; with background 4 the attribute becomes 0xCE. Setting colour 15 later keeps
  // just the background bits and gives 0x4F, which ends the blinking.
  screen.setTextColor(14 + Blink);
  screen.setBackground(4);
  screen.writeText("a");
  const Cell& cell = screen.cell(1, 1);
  EXPECT_EQ(cell.foreground(), 14);
  EXPECT_EQ(cell.background(), 4);
  EXPECT_TRUE(cell.blinks());
  screen.setTextColor(15);
  screen.writeText("b");
  EXPECT_EQ(screen.cell(2, 1).foreground(), 15);
  EXPECT_EQ(screen.cell(2, 1).background(), 4);
  EXPECT_FALSE(screen.cell(2, 1).blinks());
}

TEST(Screen, CursorIsPlacedUntilWritingTakesItToAnotherRow) {
  Screen screen;
  EXPECT_FALSE(screen.cursorPlaced());  // home after a clear is no place of a layout
  screen.moveCursor(17, 25);
  // 14 characters from column 17 end with the cursor at column 31 of the same row, so it still
  // counts as placed.
  screen.writeText("Premi un tasto");
  EXPECT_TRUE(screen.cursorPlaced());
  screen.moveCursor(1, 10);
  screen.newLine();
  EXPECT_FALSE(screen.cursorPlaced());
  screen.moveCursor(80, 12);
  screen.writeText("x");  // wraps to row 13
  EXPECT_FALSE(screen.cursorPlaced());
  screen.moveCursor(1, 25);
  screen.newLine();  // scrolls: the cursor is still on row 25, reached by writing
  // The row number alone could not tell, being 25 before and after; it is the scroll that forgets
  // the placed row.
  EXPECT_FALSE(screen.cursorPlaced());
}

}  // namespace
}  // namespace numeri
