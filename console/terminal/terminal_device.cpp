#include "terminal_device.h"

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <memory>

#include "break_key.h"
#include "charset.h"
#include "prompt_row.h"
#include "terminal_clock.h"
#include "terminal_fit.h"
#include "terminal_input.h"
#include "terminal_notice.h"
#include "terminal_session.h"
#include "terminal_signals.h"
#include "terminal_wait.h"
#include "terminal_window.h"
#include "wake_up.h"

namespace numeri {

namespace {

constexpr std::int64_t FrameNanoseconds = 1'000'000'000 / 60;

Charset userCharset() {
  std::setlocale(LC_CTYPE, "");
  return localeCharset();
}

// The session draws and the input takes the keys; the device decides what
// is shown when, and reacts to the terminal's signals.
class TerminalDevice final : public Device {
 public:
  TerminalDevice(InputReading reading, int outputFd);

  KeyEvent nextKey(const Screen& screen, int timeoutMs) override;
  void screenChanged(const Screen& screen) override;
  void dropKeys() override;
  void showNow(const Screen& screen) override;
  bool waitForFile(const Screen& screen, int fd) override;
  void finish(const Screen& screen) override;
  void lendTerminal(const Screen& screen) override;
  void reclaimTerminal(const Screen& screen) override;
  Charset charset() const override { return charset_; }

 private:
  void adoptSize();
  void handleEvents(const Screen& screen);
  void present(const Screen& screen);
  // Before each look at the keys: whether they may be taken now.
  bool look(const Screen& screen) {
    handleEvents(screen);
    present(screen);
    return fit_.fit() != Fit::TooSmall;
  }
  // A wait ends with the small-window notice, to take it away.
  auto untilNoticeEnds() const {
    return [this](int waitMs) { return fit_.untilNoticeEnds(waitMs, nanosecondsNow()); };
  }

  Charset charset_;
  TerminalSession session_;
  TerminalInput input_;
  FitPolicy fit_;
  std::int64_t lastFrame_ = 0;
};

TerminalDevice::TerminalDevice(InputReading reading, int outputFd)
    : charset_(userCharset()), session_(outputFd, charset_),
      input_(session_.inputFd(), reading, charset_), fit_(session_.heldBefore()) {
  adoptSize();
}

void TerminalDevice::adoptSize() {
  const TerminalSize size = session_.size();
  session_.resize(size);
  fit_.adopt(size, nanosecondsNow());
}

void TerminalDevice::handleEvents(const Screen& screen) {
  const TerminalEvents events = takeTerminalEvents();
  if (!session_.active()) return;
  const bool suspendTyped = input_.takeSuspend();
  if (events.suspended || suspendTyped) {
    present(screen);
    session_.suspend();
    adoptSize();
    return;
  }
  if (events.continued) {
    session_.resume();
    adoptSize();
  } else if (events.resized) {
    adoptSize();
    // Resized and back between two looks: the terminal may have moved its lines.
    session_.canvas().invalidate();
  }
}

void TerminalDevice::present(const Screen& screen) {
  // In the background the screen is the shell's.
  if (!session_.active() || session_.inBackground()) return;
  switch (fit_.shown(nanosecondsNow(), input_.hasKey())) {
    case Shown::SizeNotice:
      session_.canvas().showNotice(sizeNotice(session_.columns(), session_.rows(), charset_));
      return;
    case Shown::WindowNotice:
      session_.canvas().showNotice(windowNotice(session_.columns(), session_.rows(), charset_));
      return;
    case Shown::Screen:
      break;
  }
  session_.canvas().draw(screen, windowOnto(screen, session_.rows()));
  session_.drew();
}

KeyEvent TerminalDevice::nextKey(const Screen& screen, int timeoutMs) {
  return waitForKey(input_, timeoutMs, [&] { return look(screen); }, untilNoticeEnds());
}

void TerminalDevice::showNow(const Screen& screen) {
  handleEvents(screen);
  present(screen);
}

bool TerminalDevice::waitForFile(const Screen& screen, int fd) {
  return numeri::waitForFile(input_, fd, [&] { return look(screen); }, untilNoticeEnds());
}

void TerminalDevice::screenChanged(const Screen& screen) {
  // Long outputs come here millions of times: a coarse clock is enough.
  const std::int64_t now = nanosecondsNow(CLOCK_MONOTONIC_COARSE);
  if (now - lastFrame_ < FrameNanoseconds) return;
  lastFrame_ = now;
  handleEvents(screen);
  // Keys typed meanwhile: the break key must stop a program that only writes.
  // Reading key by key, the keys stay for the next wait, or a child.
  if (!input_.ended() && input_.reading() == InputReading::Ahead) input_.read(0);
  present(screen);
}

void TerminalDevice::dropKeys() { input_.drop(); }

void TerminalDevice::finish(const Screen& screen) {
  if (!session_.active()) return;
  if (session_.inBackground()) {
    // The shell has the terminal back: the modes are left to it.
    session_.handBackQuietly();
    return;
  }
  adoptSize();
  // What fits of the last screen beats a notice: the window, down to the row
  // the prompt comes after.
  const int prompt = promptRow(screen);
  const int lastRow = std::max(prompt - 1, 1);
  const bool placed = screen.cursorPlaced() && screen.cursorRow() == lastRow;
  const WindowRows window = windowRows(session_.rows(), lastRow, placed);
  session_.canvas().draw(screen, window, false);
  session_.handBack(prompt == 1 ? 0 : window.terminalRowOf(lastRow) + 1);
}

void TerminalDevice::lendTerminal(const Screen& screen) {
  present(screen);
  session_.lend();
}

void TerminalDevice::reclaimTerminal(const Screen& screen) {
  if (session_.active()) return;
  input_.resetDecoder();
  session_.reclaim();
  adoptSize();
  present(screen);
}

}  // namespace

std::unique_ptr<Device> openTerminalDevice(InputReading reading, int outputFd) {
  return std::make_unique<TerminalDevice>(reading, outputFd);
}

}  // namespace numeri
