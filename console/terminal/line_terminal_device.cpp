#include "line_terminal_device.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <string_view>
#include <termios.h>

#include "break_key.h"
#include "charset.h"
#include "dialogue_lines.h"
#include "key_queue.h"
#include "line_writer.h"
#include "program_basics.h"
#include "terminal_keys.h"
#include "terminal_restore.h"
#include "terminal_signals.h"
#include "wake_up.h"

namespace numeri {

namespace {

// Keys are looked at this often during long output, for the break key.
constexpr std::int64_t LookNanoseconds = 1'000'000'000 / 60;

std::int64_t nanosecondsNow(clockid_t clock) {
  timespec now{};
  ::clock_gettime(clock, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Keys one by one as the terminal sends them, without its echo (the program
// echoes what it reads) and without its signal keys, which the device turns
// into the break key, a suspend and a quit as the full-screen device does.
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
  void dropKeys() override;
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
  bool readInput(int timeoutMs, int fileFd = -1);
  void accept(const DecodedKeys& keys);

  InputReading reading_;
  int in_ = STDIN_FILENO;
  int outFd_;
  termios shellModes_{};
  bool holding_ = false;
  int escapeDelayMs_;
  bool inputEnded_ = false;
  bool suspendTyped_ = false;
  std::int64_t lastLook_ = 0;
  std::int64_t lastByte_ = 0;
  Charset charset_;
  KeyDecoder decoder_;
  KeyQueue keys_;
  DialogueLines lines_;
  LineWriter out_;
};

LineTerminalDevice::LineTerminalDevice(InputReading reading, int outputFd)
    : reading_(reading), outFd_(outputFd), escapeDelayMs_(escapeDelayMs(std::getenv("ESCDELAY"))),
      charset_(localeCharset()), decoder_(charset_), out_(outputFd, charset_) {
  if (::tcgetattr(in_, &shellModes_) != 0) {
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
  ::tcsetattr(in_, TCSADRAIN, &modes);
  // A crash or a signal from outside gives the modes back, on a line of its own.
  armTerminalRestore(in_, shellModes_, "\n", "");
  holding_ = true;
}

void LineTerminalDevice::giveBack() {
  out_.flush();
  if (!holding_) return;
  disarmTerminalRestore();
  if (inForeground(in_)) ::tcsetattr(in_, TCSADRAIN, &shellModes_);
  holding_ = false;
}

void LineTerminalDevice::handleEvents(const Screen& screen) {
  const TerminalEvents events = takeTerminalEvents();
  if (!holding_) return;
  if (events.suspended || suspendTyped_) {
    suspendTyped_ = false;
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
  const std::int64_t start = nanosecondsNow(CLOCK_MONOTONIC);
  lines_.atWait(screen, out_);
  out_.flush();
  for (;;) {
    // Emptied before the flags are looked at: a signal after the look still wakes the wait.
    drainWakeUps();
    handleEvents(screen);
    if (breakRequested()) return {KeyStatus::NotYet, {}};
    if (!keys_.empty()) return {KeyStatus::Ready, keys_.pop()};
    if (inputEnded_) return {KeyStatus::Ended, {}};
    int wait = WaitForever;
    if (timeoutMs != WaitForever) {
      const std::int64_t spent = (nanosecondsNow(CLOCK_MONOTONIC) - start) / 1'000'000;
      wait = static_cast<int>(std::max<std::int64_t>(timeoutMs - spent, 0));
      if (wait == 0 && !decoder_.midSequence()) return {KeyStatus::NotYet, {}};
    }
    readInput(wait);
  }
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
  if (!inputEnded_ && reading_ == InputReading::Ahead) readInput(0);
}

bool LineTerminalDevice::waitForFile(const Screen& screen, int fd) {
  out_.flush();
  for (;;) {
    drainWakeUps();
    handleEvents(screen);
    if (breakRequested() || inputEnded_) return false;
    if (readInput(WaitForever, fd)) return true;
  }
}

// Waits up to timeoutMs for input and decodes what came; a lone Escape is let
// out after the escape delay. With a fileFd, the wait ends too when that file
// has something to read, and the answer is whether it has.
bool LineTerminalDevice::readInput(int timeoutMs, int fileFd) {
  int wait = timeoutMs;
  if (decoder_.midSequence()) {
    const auto since = (nanosecondsNow(CLOCK_MONOTONIC) - lastByte_) / 1'000'000;
    const int left = static_cast<int>(std::max<std::int64_t>(escapeDelayMs_ - since, 0));
    wait = wait == WaitForever ? left : std::min(wait, left);
  }
  std::array<pollfd, 3> fds{{{in_, POLLIN, 0}, {wakeUpFd(), POLLIN, 0}, {fileFd, POLLIN, 0}}};
  const int ready = ::poll(fds.data(), fds.size(), wait);
  if (ready < 0) return false;  // a signal: the caller looks at it
  if (ready == 0) {
    const auto since = (nanosecondsNow(CLOCK_MONOTONIC) - lastByte_) / 1'000'000;
    if (decoder_.midSequence() && since >= escapeDelayMs_) accept(decoder_.expire());
    return false;
  }
  const bool fileReady = fds[2].revents != 0;
  if (fds[0].revents == 0) return fileReady;
  std::array<std::uint8_t, 64> bytes{};
  const std::size_t wanted = reading_ == InputReading::KeyByKey ? 1 : std::min(keys_.room(), bytes.size());
  const ssize_t got = (fds[0].revents & POLLIN) != 0 ? ::read(in_, bytes.data(), std::max<std::size_t>(wanted, 1)) : 0;
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return fileReady;
  if (got <= 0) {
    // The terminal is gone (end of file, EIO, hang-up): the program ends.
    inputEnded_ = true;
    requestBreak();
    return fileReady;
  }
  lastByte_ = nanosecondsNow(CLOCK_MONOTONIC);
  for (ssize_t i = 0; i < got; ++i) accept(decoder_.feed(bytes[static_cast<std::size_t>(i)]));
  return fileReady;
}

void LineTerminalDevice::accept(const DecodedKeys& decoded) {
  for (int i = 0; i < decoded.count; ++i) {
    const Key key = decoded.keys[static_cast<std::size_t>(i)];
    if (key == Key::character(BreakKeyCode)) {
      requestBreak();
    } else if (key == Key::character(SuspendKey)) {
      suspendTyped_ = true;
    } else if (key == Key::character(QuitKey)) {
      ::raise(SIGQUIT);
    } else {
      keys_.push(key);
    }
  }
}

void LineTerminalDevice::dropKeys() {
  keys_.clear();
  decoder_.reset();
  ::tcflush(in_, TCIFLUSH);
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
  decoder_.reset();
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
