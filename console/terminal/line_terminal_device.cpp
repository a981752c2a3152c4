#include "line_terminal_device.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <termios.h>

#include "break_key.h"
#include "charset.h"
#include "dialogue_lines.h"
#include "line_writer.h"
#include "program_basics.h"
#include "terminal_clock.h"
#include "terminal_input.h"
#include "terminal_restore.h"
#include "terminal_signals.h"
#include "terminal_wait.h"
#include "wake_up.h"

namespace numeri {

namespace {

// Keys are looked at this often during long output, for the break key.
constexpr std::int64_t LookNanoseconds = 1'000'000'000 / 60;

// Keys one by one as the terminal sends them, without its echo (the program
// echoes what it reads) and without its signal keys, which the input turns
// into the break key, a suspend and a quit as on the full-screen device.
termios keyModes(termios modes) {
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  modes.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

class LineTerminalDevice final : public Device {
 public:
  LineTerminalDevice(InputReading reading, int outputFd);
  ~LineTerminalDevice() override;
  LineTerminalDevice(const LineTerminalDevice&) = delete;
  LineTerminalDevice& operator=(const LineTerminalDevice&) = delete;

  KeyEvent nextKey(const Screen& screen, int timeoutMs) override;
  void screenChanged(const Screen& screen) override;
  void dropKeys() override { input_.drop(); }
  void showNow(const Screen&) override { out_.flush(); }
  bool waitForFile(const Screen& screen, int fd) override;
  void finish(const Screen& screen) override;
  void lendTerminal(const Screen& screen) override;
  void reclaimTerminal(const Screen& screen) override;
  void rowLeftScreen(const Row& row, int length) override { lines_.rowLeftScreen(row, length, out_); }

 private:
  void takeKeys();
  void giveBack();
  void handleEvents(const Screen& screen);
  bool look(const Screen& screen) {
    handleEvents(screen);
    return true;
  }
  static int unbounded(int waitMs) { return waitMs; }

  int outFd_;
  termios shellModes_{};
  bool holding_ = false;
  std::int64_t lastLook_ = 0;
  Charset charset_;
  TerminalInput input_;
  DialogueLines lines_;
  LineWriter out_;
};

LineTerminalDevice::LineTerminalDevice(InputReading reading, int outputFd)
    : outFd_(outputFd), charset_(localeCharset()), input_(STDIN_FILENO, reading, charset_),
      out_(outputFd, charset_) {
  if (::tcgetattr(STDIN_FILENO, &shellModes_) != 0) {
    if (outFd_ != STDOUT_FILENO) ::close(outFd_);
    throw FatalError("Il terminale non risponde.");
  }
  installTerminalSignals();
  takeKeys();
}

LineTerminalDevice::~LineTerminalDevice() {
  giveBack();
  removeTerminalSignals();
  if (outFd_ != STDOUT_FILENO) ::close(outFd_);
}

void LineTerminalDevice::takeKeys() {
  const termios modes = keyModes(shellModes_);
  ::tcsetattr(STDIN_FILENO, TCSADRAIN, &modes);
  // A crash or a signal from outside gives the modes back, on a line of its own.
  armTerminalRestore(STDIN_FILENO, shellModes_, "\n", "");
  holding_ = true;
}

void LineTerminalDevice::giveBack() {
  out_.flush();
  if (!holding_) return;
  disarmTerminalRestore();
  if (inForeground(STDIN_FILENO)) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &shellModes_);
  holding_ = false;
}

void LineTerminalDevice::handleEvents(const Screen& screen) {
  const TerminalEvents events = takeTerminalEvents();
  const bool suspendTyped = input_.takeSuspend();
  if (!holding_) return;
  if (events.suspended || suspendTyped) {
    giveBack();
    stopProcess();
  } else if (!events.continued) {
    return;
  }
  // The shell has had the terminal meanwhile: its modes, and lines of its own
  // after ours, so the line the program stands on is said again.
  takeKeys();
  lines_.repeatOpenLine();
  lines_.atWait(screen, out_);
  out_.flush();
}

KeyEvent LineTerminalDevice::nextKey(const Screen& screen, int timeoutMs) {
  lines_.atWait(screen, out_);
  out_.flush();
  return waitForKey(input_, timeoutMs, [&] { return look(screen); }, unbounded);
}

void LineTerminalDevice::screenChanged(const Screen& screen) {
  // Long outputs come here millions of times: a coarse clock is enough.
  const std::int64_t now = nanosecondsNow(CLOCK_MONOTONIC_COARSE);
  if (now - lastLook_ < LookNanoseconds) return;
  lastLook_ = now;
  // The rows that scrolled away go out as the output goes on.
  out_.flush();
  handleEvents(screen);
  // The break key must stop a program that only writes; reading key by key,
  // the keys stay for the next wait, or a child.
  if (!input_.ended() && input_.reading() == InputReading::Ahead) input_.read(0);
}

bool LineTerminalDevice::waitForFile(const Screen& screen, int fd) {
  out_.flush();
  return numeri::waitForFile(input_, fd, [&] { return look(screen); }, unbounded);
}

void LineTerminalDevice::finish(const Screen& screen) {
  lines_.finish(screen, out_);
  giveBack();
}

void LineTerminalDevice::lendTerminal(const Screen& screen) {
  lines_.finish(screen, out_);
  giveBack();
  // While lent the job control belongs to the child: Ctrl-Z must stop us too.
  removeTerminalSignals();
}

void LineTerminalDevice::reclaimTerminal(const Screen&) {
  if (holding_) return;
  installTerminalSignals();
  takeTerminalEvents();
  input_.resetDecoder();
  takeKeys();
  // The screen comes back as it was before the child: said again whole.
  lines_.forget();
}

}  // namespace

bool accessibleModeAsked() {
  const char* value = std::getenv(AccessibleVariable);
  return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

std::unique_ptr<Device> openLineTerminalDevice(InputReading reading, int outputFd) {
  return std::make_unique<LineTerminalDevice>(reading, outputFd);
}

}  // namespace numeri
