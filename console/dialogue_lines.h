// The dialogue as lines in reading order, for a reader that cannot follow a
// cursor around the screen (a screen reader, a braille line, a listener): each
// row once it shows something new, the cursor's row left open at a wait so
// that the prompt and what is typed after it make one line, a Backspace as an
// erase of the open line's end. Rows are compared with what was already said,
// so a row is said again only when it changed. Pure and free of allocation:
// rows leave the screen millions of times during long output.
#pragma once

#include <array>
#include <string_view>

#include "screen.h"

namespace numeri {

// Where the lines go (texts in CP437).
class LineListener {
 public:
  // Adds text to the open line.
  virtual void addText(std::string_view text) = 0;
  // Takes the last count characters of the open line back (a Backspace).
  virtual void eraseText(int count) = 0;
  virtual void endLine() = 0;
  // A whole line at once, on an open line that holds nothing new: the rows of
  // a long output come this way.
  virtual void addLine(std::string_view text) {
    addText(text);
    endLine();
  }

 protected:
  ~LineListener() = default;
};

class DialogueLines {
 public:
  // The top row leaves the screen (a scroll, or a clear, row by row): said now
  // if it was not yet.
  void rowLeftScreen(const Row& row, int length, LineListener& out);
  // The same, with the row's text already made.
  void rowLeftScreen(const RowText& row, LineListener& out);
  // Whether the top row, leaving now, is no more than a line of its own, as
  // the rows of a long output are: nothing of it said yet, no line open, the
  // row said last the one above. rowLeftScreen then only says it whole
  // (LineListener::addLine) and passes it (passRow).
  bool leavesAsLine(const RowText& row) const {
    return said_[static_cast<std::size_t>(top_)].length == 0 && row.length > 0 && open_ == 0 && lastSaid_ == 0 &&
           saidAny_;
  }
  void passRow() { top_ = top_ + 1 < ScreenRows ? top_ + 1 : 0; }
  // The program waits for a key: every row that changed, top to bottom, and
  // the cursor's row open up to the cursor.
  void atWait(const Screen& screen, LineListener& out);
  // The end: what is left unsaid, the open line ended.
  void finish(const Screen& screen, LineListener& out);
  // Everything counts as unsaid again (a screen shown afresh).
  void forget();
  // Other output came between (the shell's, while suspended), on lines of
  // its own: the open line is said again whole at the next wait.
  void repeatOpenLine();

 private:
  struct SaidRow {
    std::array<char, ScreenColumns> chars{};
    int length = 0;
    std::string_view text() const { return {chars.data(), static_cast<std::size_t>(length)}; }
    void set(std::string_view text);
  };

  SaidRow& said(int row) { return said_[static_cast<std::size_t>((top_ + row - 1) % ScreenRows)]; }
  bool blankBetween(int below, int above);
  // What comes before a line begun on this row: the open line's end, and one
  // blank line for the blank rows above it.
  void beginLine(int row, LineListener& out);
  // cursorHere: the cursor stands on the row, so that a shorter text is an
  // erase of what was typed.
  void sayRow(int row, std::string_view text, bool cursorHere, LineListener& out);
  void endOpenLine(LineListener& out);
  void sayChanges(const Screen& screen, bool atCursor, LineListener& out);

  std::array<SaidRow, ScreenRows> said_{};
  int top_ = 0;           // the ring slot of row 1
  int open_ = 0;          // the row of the open line, 0 when none is open
  int lastSaid_ = 0;      // the row said last, 0 or -1 above the screen
  bool saidAny_ = false;  // nothing yet: no blank line before the first
};

}  // namespace numeri
