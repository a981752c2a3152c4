// What the page must change to show the screen model: the rows it already
// shows are compared with the model, a scroll is found so that one row of
// scrolling moves the rows up instead of drawing them all again, and each row
// to draw becomes HTML, one span for each run of cells of one colour; a row
// that leaves the screen becomes a line of the transcript. Pure, so it is
// tested natively.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <string>

#include "screen.h"

namespace numeri {

struct FramePlan {
  int scroll = 0;                    // rows the page moves up first
  std::bitset<ScreenRows> redraw{};  // then the rows drawn afresh (bit 0 is row 1)
};

class FrameTracker {
 public:
  // What turns the rows shown into the screen's rows; they count as shown from
  // then on.
  FramePlan plan(const Screen& screen);

 private:
  int bestScroll(const Screen& screen) const;

  std::array<Row, ScreenRows> shown_{};
  bool known_ = false;
};

// Replaces out with the HTML of one row: runs of cells of one attribute as
// <span class="fN bN">, with " k" for blinking cells; the blanks after the
// row's text in spans of their own, hidden from screen readers; the text is
// UTF-8 with &, < and > escaped.
void rowHtml(const Row& row, std::string& out);

// The most a transcript line takes: 80 glyphs of up to 3 UTF-8 bytes, a line end.
inline constexpr std::size_t TranscriptLineBytes = 3 * ScreenColumns + 1;

// Writes to out a row's text as a transcript line: UTF-8, up to its last
// character (the blanks after it dropped), and a line end. Returns the bytes
// written, at most TranscriptLineBytes.
std::size_t transcriptLine(const RowText& row, char* out);

}  // namespace numeri
