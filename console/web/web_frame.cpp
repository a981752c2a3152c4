/*
 * Compares the screen model with a copy of the rows last planned, and turns single rows into HTML
 * or transcript text. A plan picks the scroll that puts the most rows in place, then marks the
 * others for redrawing. That copy is the state kept between calls, so each plan has to be carried
 * out, scroll first, or the next is measured against rows the page does not show.
 */
#include "web_frame.h"

#include <cstring>

#include "cp437.h"

namespace numeri {

namespace {

// How many rows shown would already be right after moving them up by scroll.
int rowsInPlace(const std::array<Row, ScreenRows>& shown, const Screen& screen, int scroll) {
  int matching = 0;
  for (int row = 1; row + scroll <= ScreenRows; ++row)
    if (shown[static_cast<std::size_t>(row - 1 + scroll)] == screen.row(row)) ++matching;
  return matching;
}

void appendGlyph(std::uint8_t byte, std::string& out) {
  switch (byte) {
    case '&': out += "&amp;"; return;
    case '<': out += "&lt;"; return;
    case '>': out += "&gt;"; return;
    default: break;
  }
  char encoded[4];
  out.append(encoded, static_cast<std::size_t>(encodeUtf8(cp437ToUnicode(byte), encoded)));
}

// padding: the blanks after the row's text, which a screen reader need not read.
void appendClasses(const Cell& cell, bool padding, std::string& out) {
  out += "<span class=\"f";
  out += std::to_string(cell.foreground());
  out += " b";
  out += static_cast<char>('0' + cell.background());
  if (cell.blinks()) out += " k";
  out += padding ? "\" aria-hidden=\"true\">" : "\">";
}

}  // namespace

int FrameTracker::bestScroll(const Screen& screen) const {
  int best = 0;
  int bestInPlace = rowsInPlace(shown_, screen, 0);
  // A scroll can put at most ScreenRows - scroll rows in place, so the search ends once no larger
  // one can win: with 23 of 25 rows right unmoved, scroll 1 is tried and scroll 2 is not. On a tie
  // the smaller scroll stays.
  for (int scroll = 1; scroll < ScreenRows && bestInPlace < ScreenRows - scroll; ++scroll) {
    const int inPlace = rowsInPlace(shown_, screen, scroll);
    if (inPlace > bestInPlace) {
      best = scroll;
      bestInPlace = inPlace;
    }
  }
  return best;
}

FramePlan FrameTracker::plan(const Screen& screen) {
  FramePlan plan;
  if (known_) {
    plan.scroll = bestScroll(screen);
    for (int row = 1; row <= ScreenRows; ++row) {
      const int from = row + plan.scroll;
      // With scroll 3, row 22 comes from old row 25 and rows 23 to 25 have no source; testing the
      // bound first keeps the index inside shown_.
      const bool moved = from <= ScreenRows &&
                         shown_[static_cast<std::size_t>(from - 1)] == screen.row(row);
      if (!moved) plan.redraw.set(static_cast<std::size_t>(row - 1));
    }
  } else {
    plan.redraw.set();
    known_ = true;
  }
  for (int row = 1; row <= ScreenRows; ++row) shown_[static_cast<std::size_t>(row - 1)] = screen.row(row);
  return plan;
}

void rowHtml(const Row& row, std::string& out) {
  out.clear();
  const auto text = static_cast<std::size_t>(textLength(row));
  for (std::size_t i = 0; i < row.size(); ++i) {
    // The end of the text opens a span even where the colour goes on, so the blanks can be hidden
    // apart from it. A blank row (text 0) is all hidden; a full one never reaches i == text.
    if (i == 0 || row[i].attribute != row[i - 1].attribute || i == text) {
      if (i != 0) out += "</span>";
      appendClasses(row[i], i >= text, out);
    }
    appendGlyph(row[i].ch, out);
  }
  out += "</span>";
}

std::size_t transcriptLine(const RowText& row, char* out) {
  const auto end = static_cast<std::size_t>(row.length);
  if (row.printableAscii) {
    // The whole row, a fixed count copied in a few wide steps; past end lie
    // only blanks, copied but not kept.
#if defined(__wasm_simd128__)
    wasm::copyBytes(row.chars.data(), ScreenColumns, out);
#else
    std::memcpy(out, row.chars.data(), ScreenColumns);
#endif
    // For a text of 13 characters the line end replaces the blank at out[13], and 14 bytes count;
    // out still needs room for the whole row copied.
    out[end] = '\n';
    return end + 1;
  }
  std::size_t used = 0;
  for (std::size_t i = 0; i < end; ++i) {
    const auto ch = static_cast<std::uint8_t>(row.chars[i]);
    used += static_cast<std::size_t>(encodeUtf8(cp437ToUnicode(ch), out + used));
  }
  out[used++] = '\n';
  return used;
}

}  // namespace numeri
