// How the 80×25 screen goes on a terminal of some size, and when the notices
// about a small terminal stand. Pure: the device reads the size and the clock.
#pragma once

#include <cstdint>

#include "screen.h"
#include "terminal_window.h"

namespace numeri {

struct TerminalSize {
  int columns = 0;
  int rows = 0;
  bool fits() const { return columns >= ScreenColumns && rows >= ScreenRows; }
};

enum class Fit {
  Whole,     // all of it
  Window,    // the rows around the cursor
  TooSmall,  // not at all: the size notice stands instead
};

Fit fitOf(TerminalSize size);

// A pty whose size was never set reports none (0×0): the values of COLUMNS
// and LINES (nullptr when unset) when they are sizes, else the PC's.
TerminalSize sizeOrFallback(TerminalSize reported, const char* columns, const char* lines);

// What stands on the terminal instead of, or as, the screen.
enum class Shown {
  Screen,        // the screen, whole or through the window
  WindowNotice,  // for a few moments, on coming into the window
  SizeNotice,    // for as long as the terminal is too small
};

// The window's notice is said once per terminal: on the first coming into
// the window, not after a resize back into it, nor in the programs started
// from one that has said it (noticeSeen).
class FitPolicy {
 public:
  static constexpr std::int64_t NoticeNanoseconds = 2'500'000'000;

  explicit FitPolicy(bool noticeSeen) : noticeSeen_(noticeSeen) {}

  // The terminal has this size from now on.
  void adopt(TerminalSize size, std::int64_t now);
  Fit fit() const { return fit_; }
  // What to show at now; a key typed ends the window's notice.
  Shown shown(std::int64_t now, bool keyTyped);
  // A wait of waitMs (or WaitForever) cut short where the window's notice ends.
  int untilNoticeEnds(int waitMs, std::int64_t now) const;

 private:
  Fit fit_ = Fit::Whole;
  std::int64_t noticeUntil_ = 0;  // the window's notice stands until then, 0: not at all
  bool noticeSeen_;
};

}  // namespace numeri
