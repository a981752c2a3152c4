/*
 * Decides from the terminal's size whether the 80×25 screen goes on whole, through fewer rows or
 * not at all, and when a notice takes its place. A size is classified by fitOf and taken over by
 * adopt, which starts or ends the window's notice; shown then answers from that state and clears
 * the notice when its time is up.
 */
#include "terminal_fit.h"

#include <algorithm>
#include <cstdlib>

#include "device.h"

namespace numeri {

namespace {

int sizeFrom(const char* value, int otherwise) {
  if (value == nullptr) return otherwise;
  char* end = nullptr;
  const long number = std::strtol(value, &end, 10);
  // Overflow ends in the fallback too, since strtol's limits lie outside 1 to 10000.
  return end != value && *end == '\0' && number > 0 && number <= 10000 ? static_cast<int>(number)
                                                                       : otherwise;
}

}  // namespace

Fit fitOf(TerminalSize size) {
  if (size.fits()) return Fit::Whole;
  if (size.columns >= ScreenColumns && size.rows >= MinimumWindowRows) return Fit::Window;
  return Fit::TooSmall;
}

TerminalSize sizeOrFallback(TerminalSize reported, const char* columns, const char* lines) {
  if (reported.columns != 0 && reported.rows != 0) return reported;
  return {sizeFrom(columns, ScreenColumns), sizeFrom(lines, ScreenRows)};
}

void FitPolicy::adopt(TerminalSize size, std::int64_t now) {
  const Fit fit = fitOf(size);
  // From one window size to another a standing notice keeps its deadline.
  if (fit != Fit::Window) {
    noticeUntil_ = 0;
  } else if (fit_ != Fit::Window && !noticeSeen_) {
    noticeUntil_ = now + NoticeNanoseconds;
    noticeSeen_ = true;
  }
  fit_ = fit;
}

Shown FitPolicy::shown(std::int64_t now, bool keyTyped) {
  if (fit_ == Fit::TooSmall) return Shown::SizeNotice;
  if (noticeUntil_ != 0) {
    if (!keyTyped && now < noticeUntil_) return Shown::WindowNotice;
    noticeUntil_ = 0;
  }
  return Shown::Screen;
}

int FitPolicy::untilNoticeEnds(int waitMs, std::int64_t now) const {
  if (noticeUntil_ == 0) return waitMs;
  // The added millisecond makes up for the division rounding down, so that a full wait reaches the
  // deadline: 2.5 s left gives 2501.
  const auto left = (noticeUntil_ - now) / 1'000'000 + 1;
  const int until = static_cast<int>(std::max<std::int64_t>(left, 0));
  return waitMs == WaitForever ? until : std::min(waitMs, until);
}

}  // namespace numeri
