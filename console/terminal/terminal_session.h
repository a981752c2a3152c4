// The terminal taken over with ncursesw: its modes, the alternate screen
// left at once (so that the last screen stays in the terminal), the cursor's
// shape, the restore a signal handler can do, suspend and resume, and the
// terminal given back at the end or lent to a program the launcher starts.
// The canvas draws on it; what to draw is the device's.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <termios.h>
#include <unistd.h>

#include "charset.h"
#include "terminal_canvas.h"
#include "terminal_fit.h"

struct screen;

namespace numeri {

class TerminalSession {
 public:
  // Takes over the terminal on standard input and outputFd (another one than
  // standard output is its own from then on, and closed with it). Throws
  // FatalError when the terminal cannot be driven.
  TerminalSession(int outputFd, Charset charset);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  int inputFd() const { return in_; }
  // A program of the suite held the terminal before this one (the launcher).
  bool heldBefore() const { return heldBefore_; }
  // Drawing is ours: not suspended, lent or given back.
  bool active() const { return inCurses_; }
  // Not in the terminal's foreground: the launcher that ran us is gone.
  bool inBackground() const;

  // The size the terminal has now; resize tells ncurses, and the canvas is
  // redrawn whole only when the size changed.
  TerminalSize size() const;
  void resize(TerminalSize size);
  int rows() const;
  int columns() const;

  TerminalCanvas& canvas() { return canvas_; }
  // After a drawing: the PC's cursor shape, once after each coming in.
  void drew();

  // Stops the process as Ctrl-Z would, and takes the terminal back after.
  void suspend();
  // Stopped from outside and continued: the shell may have changed the modes.
  void resume();
  // While lent, the job control belongs to the child: Ctrl-Z stops us too.
  void lend();
  void reclaim();
  // The modes and colours back, the cursor on the terminal row given (0-based;
  // at or past the last one, on a new line below it), the rows from there
  // down cleared in the user's colours.
  void handBack(int row);
  // From the background: only the cursor and the colours, nothing drawn.
  void handBackQuietly();

 private:
  void askToGrow();
  void scrollShellAway();
  void leaveAlternateScreen();
  void entered();
  void leave();
  void armRestore();

  int in_ = STDIN_FILENO;
  int out_ = STDOUT_FILENO;
  std::unique_ptr<FILE, int (*)(FILE*)> ownOutput_{nullptr, &std::fclose};
  struct screen* curses_ = nullptr;
  termios shellModes_{};
  bool cursorShape_ = false;
  bool heldBefore_ = false;
  bool inCurses_ = false;
  bool shapePending_ = false;
  TerminalCanvas canvas_;
};

}  // namespace numeri
