#include "terminal_device.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "break_key.h"
#include "charset.h"
#include "curses_functions.h"
#include "key_queue.h"
#include "program_basics.h"
#include "prompt_row.h"
#include "quoted_text.h"
#include "terminal_canvas.h"
#include "terminal_caps.h"
#include "terminal_keys.h"
#include "terminal_notice.h"
#include "terminal_restore.h"
#include "terminal_signals.h"
#include "terminal_window.h"
#include "wake_up.h"

namespace numeri {

namespace {

constexpr std::int64_t FrameNanoseconds = 1'000'000'000 / 60;
constexpr int GrowWaitMs = 200;
constexpr int WindowNoticeMs = 2500;
// Set while a program of the suite holds the terminal, for the programs it
// starts (the launcher's): the shell's screen is in the scroll-back already,
// and the window's notice has been seen.
constexpr const char* TerminalHeld = "NUMERI_TERMINAL_HELD";
constexpr std::size_t MinimumRead = 16;
constexpr const char* CursorUnderline = "\x1b[3 q";  // blinking, as on the PC
constexpr const char* CursorDefault = "\x1b[0 q";
constexpr char CancelSequence = '\x18';  // ends any sequence cut short by a signal

struct TerminalSize {
  int columns = 0;
  int rows = 0;
  bool fits() const { return columns >= ScreenColumns && rows >= ScreenRows; }
};

// How the screen goes on a terminal of some size.
enum class Fit {
  Whole,     // all of it
  Window,    // the rows around the cursor
  TooSmall,  // not at all: the notice stands instead
};

Fit fitOf(TerminalSize size) {
  if (size.fits()) return Fit::Whole;
  if (size.columns >= ScreenColumns && size.rows >= MinimumWindowRows) return Fit::Window;
  return Fit::TooSmall;
}

// The size the terminal reports, nothing when it reports none.
TerminalSize reportedSize(int fd) {
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return {};
  return {size.ws_col, size.ws_row};
}

int sizeFromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  if (value == nullptr) return otherwise;
  char* end = nullptr;
  const long number = std::strtol(value, &end, 10);
  return end != value && *end == '\0' && number > 0 && number <= 10000 ? static_cast<int>(number)
                                                                       : otherwise;
}

// A pty whose size was never set reports none: LINES and COLUMNS, else the PC's.
TerminalSize terminalSize(int fd) {
  const TerminalSize size = reportedSize(fd);
  if (size.columns != 0) return size;
  return {sizeFromEnvironment("COLUMNS", ScreenColumns), sizeFromEnvironment("LINES", ScreenRows)};
}

std::int64_t nanosecondsNow(clockid_t clock) {
  timespec now{};
  ::clock_gettime(clock, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return;  // a closed terminal: nothing more to show
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
}

Charset userCharset() {
  std::setlocale(LC_CTYPE, "");
  return localeCharset();
}

bool coloursRefused() {
  const char* noColour = std::getenv("NO_COLOR");
  return noColour != nullptr && noColour[0] != '\0';
}

class TerminalDevice final : public Device {
 public:
  TerminalDevice(InputReading reading, int outputFd);
  ~TerminalDevice() override;
  TerminalDevice(const TerminalDevice&) = delete;
  TerminalDevice& operator=(const TerminalDevice&) = delete;

  KeyEvent nextKey(const Screen& screen, int timeoutMs) override;
  void screenChanged(const Screen& screen) override;
  void dropKeys() override;
  void showNow(const Screen& screen) override;
  bool waitForFile(const Screen& screen, int fd) override;
  void finish(const Screen& screen) override;
  void lendTerminal(const Screen& screen) override;
  void reclaimTerminal(const Screen& screen) override;

 private:
  void askToGrow();
  void scrollShellAway();
  void leaveAlternateScreen();
  void entered();
  void leave();
  void resume();
  void armRestore();
  std::string resetBytes() const;
  void adoptSize();
  void handleEvents(const Screen& screen);
  void suspend(const Screen& screen);
  void present(const Screen& screen);
  bool readInput(int timeoutMs, int fileFd = -1);
  int untilNoticeEnds(int waitMs) const;
  void accept(const DecodedKeys& keys);

  InputReading reading_;
  int in_ = STDIN_FILENO;
  int out_ = STDOUT_FILENO;
  std::unique_ptr<FILE, int (*)(FILE*)> ownOutput_{nullptr, &std::fclose};
  SCREEN* curses_ = nullptr;
  termios shellModes_{};
  bool cursorShape_ = false;
  int escapeDelayMs_ = 0;
  Charset charset_;

  bool inCurses_ = false;
  bool shapePending_ = false;
  Fit fit_ = Fit::Whole;
  std::int64_t noticeUntil_ = 0;  // the window's notice stands until then, 0: not at all
  bool noticeSeen_ = false;
  bool inputEnded_ = false;
  bool suspendTyped_ = false;
  std::int64_t lastFrame_ = 0;
  std::int64_t lastByte_ = 0;
  TerminalCanvas canvas_;
  KeyDecoder decoder_;
  KeyQueue keys_;
};

TerminalDevice::TerminalDevice(InputReading reading, int outputFd)
    : reading_(reading), out_(outputFd), charset_(userCharset()), canvas_(charset_),
      decoder_(charset_) {
  if (out_ != STDOUT_FILENO) {
    ownOutput_.reset(::fdopen(out_, "w"));
    if (!ownOutput_) {
      ::close(out_);
      throw FatalError("Il terminale non risponde.");
    }
  }
  escapeDelayMs_ = escapeDelayMs(std::getenv("ESCDELAY"));
  if (::tcgetattr(in_, &shellModes_) != 0) throw FatalError("Il terminale non risponde.");
  // Ours before newterm, so that ncurses leaves these signals to us.
  installTerminalSignals();
  askToGrow();
  use_env(FALSE);
  use_tioctl(TRUE);
  if (terminalTypeKnown(out_))
    curses_ = newterm(nullptr, ownOutput_ ? ownOutput_.get() : stdout, stdin);
  if (curses_ == nullptr || !hasCapability("cup")) {
    if (curses_ != nullptr) {
      endwin();
      delscreen(curses_);
    }
    removeTerminalSignals();
    const char* name = std::getenv("TERM");
    if (name == nullptr || *name == '\0')
      throw FatalError("Il tipo di terminale (TERM) non è impostato.");
    throw FatalError("Il terminale \"" + quotedText(name, charset_) + "\" non è utilizzabile.");
  }
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  typeahead(-1);  // draw everything even while keys are coming
  canvas_.setUpColours(coloursRefused());
  cursorShape_ = hasCapability("Ss");
  const bool first = std::getenv(TerminalHeld) == nullptr;
  ::setenv(TerminalHeld, "1", 1);
  noticeSeen_ = !first;
  if (first) scrollShellAway();
  leaveAlternateScreen();
  entered();
  adoptSize();
}

// What the shell had on the terminal goes up into its scroll-back, rather
// than under the clear of the first drawing: from the shell's cursor, as
// many line feeds as the terminal has rows.
void TerminalDevice::scrollShellAway() {
  writeAll(out_, "\r" + std::string(static_cast<std::size_t>(terminalSize(out_).rows), '\n'));
}

TerminalDevice::~TerminalDevice() {
  leave();
  if (curses_ != nullptr) delscreen(curses_);
  removeTerminalSignals();
}

// A terminal smaller than the PC screen is asked to grow, never to shrink.
void TerminalDevice::askToGrow() {
  const TerminalSize size = reportedSize(out_);
  if (size.columns == 0 || size.fits()) return;
  const std::string request = "\x1b[8;" + std::to_string(std::max(size.rows, ScreenRows)) + ";" +
                              std::to_string(std::max(size.columns, ScreenColumns)) + "t";
  writeAll(out_, request);
  const std::int64_t deadline =
      nanosecondsNow(CLOCK_MONOTONIC) + std::int64_t{GrowWaitMs} * 1'000'000;
  for (;;) {
    const std::int64_t left = (deadline - nanosecondsNow(CLOCK_MONOTONIC)) / 1'000'000;
    if (left <= 0 || reportedSize(out_).fits()) return;
    ::poll(nullptr, 0, static_cast<int>(std::min<std::int64_t>(left, 20)));
  }
}

// newterm has queued the switch to the alternate screen, which would take the
// last screen away at the end: let it out and switch straight back. The
// alternate screen is not cleared on the way: the first drawing clears the
// shell's screen.
void TerminalDevice::leaveAlternateScreen() {
  const std::string back = capability("rmcup");
  blankCapability("smcup");
  blankCapability("rmcup");
  for (WINDOW* window : {stdscr, newscr, curscr}) clearok(window, FALSE);
  refresh();
  // Switching back restores the cursor of before: put it where ncurses thinks it is.
  writeAll(out_, back + cursorTo(0, 0));
}

void TerminalDevice::entered() {
  inCurses_ = true;
  shapePending_ = cursorShape_;
  canvas_.invalidate();
  armRestore();
}

// The user's colours, attributes and cursor back.
std::string TerminalDevice::resetBytes() const {
  std::string bytes = capability("sgr0") + capability("op") + capability("cnorm");
  if (cursorShape_) bytes += CursorDefault;
  return bytes;
}

// What a signal handler writes to give the terminal back.
void TerminalDevice::armRestore() {
  const std::string bytes =
      std::string(1, CancelSequence) + resetBytes() + cursorTo(ScreenRows - 1, 0) + "\r\n";
  armTerminalRestore(in_, shellModes_, bytes, std::string(1, CancelSequence) + resetBytes());
}

void TerminalDevice::leave() {
  if (!inCurses_) return;
  disarmTerminalRestore();
  endwin();
  if (cursorShape_) writeAll(out_, CursorDefault);
  inCurses_ = false;
}

void TerminalDevice::resume() {
  reset_prog_mode();
  entered();
  adoptSize();
}

// The canvas is redrawn whole only when the size changed: the last screen at
// the end needs no more than what changed.
void TerminalDevice::adoptSize() {
  const TerminalSize size = terminalSize(out_);
  if (size.columns != COLS || size.rows != LINES) {
    resizeterm(size.rows, size.columns);
    canvas_.invalidate();
  }
  const Fit fit = fitOf(size);
  // Said once, on coming into the window.
  if (fit != Fit::Window) {
    noticeUntil_ = 0;
  } else if (fit_ != Fit::Window && !noticeSeen_) {
    noticeUntil_ = nanosecondsNow(CLOCK_MONOTONIC) + std::int64_t{WindowNoticeMs} * 1'000'000;
    noticeSeen_ = true;
  }
  fit_ = fit;
}

void TerminalDevice::handleEvents(const Screen& screen) {
  const TerminalEvents events = takeTerminalEvents();
  if (!inCurses_) return;
  if (events.suspended || suspendTyped_) {
    suspend(screen);
    return;
  }
  if (events.continued) {
    // Stopped from outside: the shell may have changed the modes meanwhile.
    resume();
  } else if (events.resized) {
    adoptSize();
    // Resized and back between two looks: the terminal may have moved its lines.
    canvas_.invalidate();
  }
}

void TerminalDevice::suspend(const Screen& screen) {
  suspendTyped_ = false;
  present(screen);
  leave();
  stopProcess();
  resume();
}

void TerminalDevice::present(const Screen& screen) {
  // In the background (the launcher that ran us is gone) the screen is the shell's.
  if (!inCurses_ || !inForeground(out_)) return;
  if (fit_ == Fit::TooSmall) {
    canvas_.showNotice(sizeNotice(COLS, LINES));
    return;
  }
  if (noticeUntil_ != 0) {
    // A key typed ends it.
    if (keys_.empty() && nanosecondsNow(CLOCK_MONOTONIC) < noticeUntil_) {
      canvas_.showNotice(windowNotice(COLS, LINES));
      return;
    }
    noticeUntil_ = 0;
  }
  canvas_.draw(screen, windowOnto(screen, LINES));
  if (shapePending_) {
    writeAll(out_, CursorUnderline);
    shapePending_ = false;
  }
}

KeyEvent TerminalDevice::nextKey(const Screen& screen, int timeoutMs) {
  const std::int64_t start = nanosecondsNow(CLOCK_MONOTONIC);
  for (;;) {
    // Emptied before the flags are looked at: a signal after the look still wakes the wait.
    drainWakeUps();
    handleEvents(screen);
    present(screen);
    if (breakRequested()) return {KeyStatus::NotYet, {}};
    if (fit_ != Fit::TooSmall && !keys_.empty()) return {KeyStatus::Ready, keys_.pop()};
    if (inputEnded_) return {KeyStatus::Ended, {}};
    int wait = WaitForever;
    if (timeoutMs != WaitForever) {
      const std::int64_t spent = (nanosecondsNow(CLOCK_MONOTONIC) - start) / 1'000'000;
      wait = static_cast<int>(std::max<std::int64_t>(timeoutMs - spent, 0));
      if (wait == 0 && !decoder_.midSequence()) return {KeyStatus::NotYet, {}};
    }
    readInput(untilNoticeEnds(wait));
  }
}

void TerminalDevice::showNow(const Screen& screen) {
  handleEvents(screen);
  present(screen);
}

bool TerminalDevice::waitForFile(const Screen& screen, int fd) {
  for (;;) {
    // Emptied before the flags are looked at: a signal after the look still wakes the wait.
    drainWakeUps();
    handleEvents(screen);
    present(screen);
    if (breakRequested() || inputEnded_) return false;
    if (readInput(untilNoticeEnds(WaitForever), fd)) return true;
  }
}

// Waits up to timeoutMs for input and decodes what came; a lone Escape is let
// out after the escape delay. With a fileFd, the wait ends too when that file
// has something to read, and the answer is whether it has.
bool TerminalDevice::readInput(int timeoutMs, int fileFd) {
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
  const pollfd& fd = fds[0];
  if (fd.revents == 0) return fileReady;  // the file, or woken by a signal
  // A byte gives at most one key, and an unfinished sequence two more: read
  // no more than the queue takes, so that a long paste loses nothing. With
  // the queue full a few bytes are still read, for the break key.
  std::array<std::uint8_t, 256> bytes{};
  const std::size_t room = keys_.room();
  std::size_t wanted = room > 2 + MinimumRead ? std::min(room - 2, bytes.size()) : MinimumRead;
  if (reading_ == InputReading::KeyByKey) wanted = 1;
  const ssize_t got = (fd.revents & POLLIN) != 0 ? ::read(in_, bytes.data(), wanted) : 0;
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

// A wait cut short where the window's notice ends, so that the window comes.
int TerminalDevice::untilNoticeEnds(int waitMs) const {
  if (noticeUntil_ == 0) return waitMs;
  const auto left = (noticeUntil_ - nanosecondsNow(CLOCK_MONOTONIC)) / 1'000'000 + 1;
  const int until = static_cast<int>(std::max<std::int64_t>(left, 0));
  return waitMs == WaitForever ? until : std::min(waitMs, until);
}

void TerminalDevice::accept(const DecodedKeys& decoded) {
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

void TerminalDevice::screenChanged(const Screen& screen) {
  // Long outputs come here millions of times: a coarse clock is enough.
  const std::int64_t now = nanosecondsNow(CLOCK_MONOTONIC_COARSE);
  if (now - lastFrame_ < FrameNanoseconds) return;
  lastFrame_ = now;
  handleEvents(screen);
  // Keys typed meanwhile: the break key must stop a program that only writes.
  // Reading key by key, the keys stay for the next wait, or a child.
  if (!inputEnded_ && reading_ == InputReading::Ahead) readInput(0);
  present(screen);
}

void TerminalDevice::dropKeys() {
  keys_.clear();
  decoder_.reset();
  ::tcflush(in_, TCIFLUSH);
}

void TerminalDevice::finish(const Screen& screen) {
  if (!inCurses_) return;
  if (!inForeground(out_)) {
    // The shell has the terminal back: the cursor and colours, nothing drawn,
    // the modes left to the shell.
    disarmTerminalRestore();
    writeFromBackground(out_, resetBytes());
    inCurses_ = false;
    return;
  }
  adoptSize();
  // What fits of the last screen beats a notice: the window, down to the row
  // the prompt comes after.
  const int prompt = promptRow(screen);
  const int lastRow = std::max(prompt - 1, 1);
  const bool placed = screen.cursorPlaced() && screen.cursorRow() == lastRow;
  const WindowRows window = windowRows(LINES, lastRow, placed);
  canvas_.draw(screen, window, false);
  const int row = prompt == 1 ? 0 : window.terminalRowOf(lastRow) + 1;
  const std::string place =
      row >= LINES ? cursorTo(LINES - 1, 0) + "\r\n" : cursorTo(row, 0);
  // Not endwin: with the PC colours it wipes the terminal's last row.
  disarmTerminalRestore();
  writeAll(out_, resetBytes() + place);
  ::tcsetattr(in_, TCSADRAIN, &shellModes_);
  inCurses_ = false;
}

void TerminalDevice::lendTerminal(const Screen& screen) {
  present(screen);
  leave();
  // While lent the job control belongs to the child: Ctrl-Z must stop us too.
  removeTerminalSignals();
}

void TerminalDevice::reclaimTerminal(const Screen& screen) {
  if (inCurses_) return;
  installTerminalSignals();
  takeTerminalEvents();
  decoder_.reset();
  resume();
  present(screen);
}

}  // namespace

std::unique_ptr<Device> openTerminalDevice(InputReading reading, int outputFd) {
  return std::make_unique<TerminalDevice>(reading, outputFd);
}

}  // namespace numeri
