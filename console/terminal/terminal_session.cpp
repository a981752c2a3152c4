#include "terminal_session.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>

#include "curses_functions.h"
#include "program_basics.h"
#include "quoted_text.h"
#include "terminal_caps.h"
#include "terminal_clock.h"
#include "terminal_restore.h"
#include "terminal_signals.h"
#include "write_all.h"

namespace numeri {

namespace {

constexpr int GrowWaitMs = 200;
// Set while a program of the suite holds the terminal, for the programs it
// starts (the launcher's): the shell's screen is in the scroll-back already,
// and the window's notice has been seen.
constexpr const char* TerminalHeld = "NUMERI_TERMINAL_HELD";
constexpr const char* CursorUnderline = "\x1b[3 q";  // blinking, as on the PC

// The size the terminal reports, nothing when it reports none.
TerminalSize reportedSize(int fd) {
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return {};
  return {size.ws_col, size.ws_row};
}

TerminalSize terminalSize(int fd) {
  return sizeOrFallback(reportedSize(fd), std::getenv("COLUMNS"), std::getenv("LINES"));
}

bool coloursRefused() {
  const char* noColour = std::getenv("NO_COLOR");
  return noColour != nullptr && noColour[0] != '\0';
}

}  // namespace

TerminalSession::TerminalSession(int outputFd, Charset charset) : out_(outputFd), canvas_(charset) {
  // Loaded before anything is changed, in case it cannot be.
  curses();
  if (out_ != STDOUT_FILENO) {
    ownOutput_.reset(::fdopen(out_, "w"));
    if (!ownOutput_) {
      ::close(out_);
      throw FatalError("Il terminale non risponde.");
    }
  }
  if (::tcgetattr(in_, &shellModes_) != 0) throw FatalError("Il terminale non risponde.");
  // Ours before newterm, so that ncurses leaves these signals to us.
  installTerminalSignals();
  askToGrow();
  curses().use_env(FALSE);
  curses().use_tioctl(TRUE);
  if (terminalTypeKnown(out_))
    curses_ = curses().newterm(nullptr, ownOutput_ ? ownOutput_.get() : stdout, stdin);
  if (curses_ == nullptr || !hasCapability("cup")) {
    if (curses_ != nullptr) {
      curses().endwin();
      curses().delscreen(curses_);
    }
    removeTerminalSignals();
    const char* name = std::getenv("TERM");
    if (name == nullptr || *name == '\0')
      throw FatalError("Il tipo di terminale (TERM) non è impostato.");
    throw FatalError("Il terminale \"" + quotedText(name, charset) + "\" non è utilizzabile.");
  }
  curses().raw();
  curses().noecho();
  curses().nonl();
  curses().intrflush(curses().stdscr, FALSE);
  curses().typeahead(-1);  // draw everything even while keys are coming
  canvas_.setUpColours(coloursRefused());
  cursorShape_ = hasCapability("Ss");
  heldBefore_ = std::getenv(TerminalHeld) != nullptr;
  ::setenv(TerminalHeld, "1", 1);
  if (!heldBefore_) scrollShellAway();
  leaveAlternateScreen();
  entered();
}

TerminalSession::~TerminalSession() {
  leave();
  if (curses_ != nullptr) curses().delscreen(curses_);
  removeTerminalSignals();
}

// What the shell had on the terminal goes up into its scroll-back, rather
// than under the clear of the first drawing: from the shell's cursor, as
// many line feeds as the terminal has rows.
void TerminalSession::scrollShellAway() {
  writeAll(out_, "\r" + std::string(static_cast<std::size_t>(terminalSize(out_).rows), '\n'));
}

// A terminal smaller than the PC screen is asked to grow, never to shrink.
void TerminalSession::askToGrow() {
  const TerminalSize size = reportedSize(out_);
  if (size.columns == 0 || size.fits()) return;
  const std::string request = "\x1b[8;" + std::to_string(std::max(size.rows, ScreenRows)) + ";" +
                              std::to_string(std::max(size.columns, ScreenColumns)) + "t";
  writeAll(out_, request);
  const std::int64_t deadline = nanosecondsNow() + std::int64_t{GrowWaitMs} * 1'000'000;
  for (;;) {
    const std::int64_t left = (deadline - nanosecondsNow()) / 1'000'000;
    if (left <= 0 || reportedSize(out_).fits()) return;
    ::poll(nullptr, 0, static_cast<int>(std::min<std::int64_t>(left, 20)));
  }
}

// newterm has queued the switch to the alternate screen, which would take the
// last screen away at the end: let it out and switch straight back. The
// alternate screen is not cleared on the way: the first drawing clears the
// shell's screen.
void TerminalSession::leaveAlternateScreen() {
  const std::string back = capability("rmcup");
  blankCapability("smcup");
  blankCapability("rmcup");
  for (WINDOW* window : {curses().stdscr, curses().newscr, curses().curscr})
    curses().clearok(window, FALSE);
  curses().refresh();
  // Switching back restores the cursor of before: put it where ncurses thinks it is.
  writeAll(out_, back + cursorTo(0, 0));
}

void TerminalSession::entered() {
  inCurses_ = true;
  shapePending_ = cursorShape_;
  canvas_.invalidate();
  armRestore();
}

// What a signal handler writes to give the terminal back.
void TerminalSession::armRestore() {
  const LeavingBytes bytes = leavingBytes();
  armTerminalRestore(in_, shellModes_, bytes.whole, bytes.quiet);
}

void TerminalSession::leave() {
  if (!inCurses_) return;
  disarmTerminalRestore();
  curses().endwin();
  if (cursorShape_) writeAll(out_, CursorDefaultShape);
  inCurses_ = false;
}

void TerminalSession::resume() {
  curses().reset_prog_mode();
  entered();
}

bool TerminalSession::inBackground() const { return !inForeground(out_); }

TerminalSize TerminalSession::size() const { return terminalSize(out_); }

void TerminalSession::resize(TerminalSize size) {
  if (size.columns == curses().COLS && size.rows == curses().LINES) return;
  curses().resizeterm(size.rows, size.columns);
  canvas_.invalidate();
}

int TerminalSession::rows() const { return curses().LINES; }

int TerminalSession::columns() const { return curses().COLS; }

void TerminalSession::drew() {
  if (!shapePending_) return;
  writeAll(out_, CursorUnderline);
  shapePending_ = false;
}

void TerminalSession::suspend() {
  leave();
  stopProcess();
  resume();
}

void TerminalSession::lend() {
  leave();
  removeTerminalSignals();
}

void TerminalSession::reclaim() {
  installTerminalSignals();
  takeTerminalEvents();
  resume();
}

void TerminalSession::handBack(int row) {
  const int lines = curses().LINES;
  const std::string place = row >= lines ? cursorTo(lines - 1, 0) + "\r\n" : cursorTo(row, 0);
  // Not endwin: with the PC colours it wipes the terminal's last row. The
  // rows from the prompt's down show nothing: cleared in the user's colours,
  // so that the shell's lines there have no PC background beside them.
  disarmTerminalRestore();
  writeAll(out_, resetBytes() + place + capability("ed"));
  ::tcsetattr(in_, TCSADRAIN, &shellModes_);
  inCurses_ = false;
}

void TerminalSession::handBackQuietly() {
  disarmTerminalRestore();
  writeFromBackground(out_, resetBytes());
  inCurses_ = false;
}

}  // namespace numeri
