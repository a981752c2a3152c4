#include "dialogue_lines.h"

#include <algorithm>

namespace numeri {

void DialogueLines::SaidRow::set(std::string_view text) {
  std::copy(text.begin(), text.end(), chars.begin());
  length = static_cast<int>(text.size());
}

void DialogueLines::endOpenLine(LineListener& out) {
  if (open_ != 0 && said(open_).length > 0) out.endLine();
  open_ = 0;
}

bool DialogueLines::blankBetween(int below, int above) {
  for (int row = std::max(below + 1, 1); row < above; ++row)
    if (said(row).length > 0) return false;
  return true;
}

void DialogueLines::sayRow(int row, std::string_view text, bool cursorHere, LineListener& out) {
  SaidRow& before = said(row);
  const std::string_view old = before.text();
  if (text == old) return;
  if (row == open_ && !old.empty()) {
    if (text.starts_with(old)) {
      out.addText(text.substr(old.size()));
      before.set(text);
      lastSaid_ = row;
      return;
    }
    if (!text.empty() && old.starts_with(text)) {
      // The blanks after a prompt are left behind when the cursor goes.
      if (cursorHere) out.eraseText(static_cast<int>(old.size() - text.size()));
      const std::string_view gone = old.substr(text.size());
      if (cursorHere || gone.find_first_not_of(' ') == std::string_view::npos) {
        before.set(text);
        return;
      }
    }
  }
  if (text.empty()) {
    // Erased: nothing to say, but what comes on this row later is new.
    if (row == open_) endOpenLine(out);
    before.length = 0;
    return;
  }
  beginLine(row, out);
  out.addText(text);
  before.set(text);
  open_ = row;
}

void DialogueLines::beginLine(int row, LineListener& out) {
  endOpenLine(out);
  // One blank line stands for the blank rows between two rows of text.
  if (saidAny_ && row > lastSaid_ + 1 && blankBetween(lastSaid_, row)) out.endLine();
  lastSaid_ = row;
  saidAny_ = true;
}

void DialogueLines::sayChanges(const Screen& screen, bool atCursor, LineListener& out) {
  const int cursorRow = screen.cursorRow();
  for (int row = 1; row <= ScreenRows; ++row) {
    const int column = atCursor && row == cursorRow ? screen.cursorColumn() : 0;
    const RowText now(screen.row(row), screen.writtenLength(row), column);
    sayRow(row, now.text(), column != 0, out);
  }
}

void DialogueLines::atWait(const Screen& screen, LineListener& out) {
  sayChanges(screen, true, out);
  // What is typed next goes on the cursor's row: the line open there, if
  // nothing was said on it yet.
  const int cursorRow = screen.cursorRow();
  if (open_ == cursorRow) return;
  endOpenLine(out);
  if (said(cursorRow).length == 0) open_ = cursorRow;
}

void DialogueLines::finish(const Screen& screen, LineListener& out) {
  sayChanges(screen, false, out);
  endOpenLine(out);
}

void DialogueLines::rowLeftScreen(const Row& row, int length, LineListener& out) {
  rowLeftScreen(RowText(row, length), out);
}

void DialogueLines::rowLeftScreen(const RowText& now, LineListener& out) {
  if (said(1).length == 0 && now.length > 0) {
    // Nothing of it said yet, the usual row of a long output: a line at once,
    // not kept here, as it leaves.
    beginLine(1, out);
    out.addLine(now.text());
  } else {
    sayRow(1, now.text(), false, out);
  }
  if (open_ == 1) endOpenLine(out);
  said(1).length = 0;
  passRow();
  if (open_ > 1) --open_;
  // -1: above the screen, with a blank row between it and row 1.
  lastSaid_ = std::max(lastSaid_ - 1, -1);
}

void DialogueLines::repeatOpenLine() {
  if (open_ != 0) said(open_).length = 0;
  open_ = 0;
}

void DialogueLines::forget() {
  for (SaidRow& row : said_) row.length = 0;
  open_ = 0;
  lastSaid_ = 0;
}

}  // namespace numeri
