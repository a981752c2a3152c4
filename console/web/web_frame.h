// What the page must change to show the screen model: the rows it already
// shows are compared with the model, a scroll is found so that one row of
// scrolling moves the rows up instead of drawing them all again, and each row
// to draw becomes HTML, one span for each run of cells of one colour. Pure, so
// it is tested natively.
#pragma once

#include <array>
#include <bitset>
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
// <span class="fN bN">, with " k" for blinking cells; the text is UTF-8 with
// &, < and > escaped.
void rowHtml(const Row& row, std::string& out);

}  // namespace numeri
