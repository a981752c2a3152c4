// ncursesw for the terminal device's own files, as a table of the functions
// and variables they use, filled when a terminal is first opened: a program
// in a pipe, a script or on the command line never loads the library (nor
// tinfo, which it brings), and starts sooner.
#pragma once

// Functions rather than macros: the macros would clash with our own names.
#define NCURSES_NOMACROS
#include <curses.h>

// term.h's terminal, without the macros term.h defines for every capability.
struct term;

namespace numeri {

// Each function has ncursesw's own type; each variable is the library's own.
struct Curses {
  decltype(&::assume_default_colors) assume_default_colors;
  decltype(&::clearok) clearok;
  decltype(&::curs_set) curs_set;
  int (*del_curterm)(struct term*);
  decltype(&::delscreen) delscreen;
  decltype(&::doupdate) doupdate;
  decltype(&::endwin) endwin;
  decltype(&::erase) erase;
  decltype(&::getcchar) getcchar;
  decltype(&::has_colors) has_colors;
  decltype(&::init_pair) init_pair;
  decltype(&::intrflush) intrflush;
  decltype(&::mvwadd_wch) mvwadd_wch;
  decltype(&::mvwaddch) mvwaddch;
  decltype(&::newterm) newterm;
  decltype(&::noecho) noecho;
  decltype(&::nonl) nonl;
  decltype(&::raw) raw;
  decltype(&::refresh) refresh;
  decltype(&::reset_prog_mode) reset_prog_mode;
  decltype(&::resizeterm) resizeterm;
  decltype(&::setcchar) setcchar;
  int (*setupterm)(const char*, int, int*);
  decltype(&::start_color) start_color;
  decltype(&::tigetstr) tigetstr;
  decltype(&::tiparm) tiparm;
  int (*tputs)(const char*, int, int (*)(int));
  decltype(&::typeahead) typeahead;
  decltype(&::use_env) use_env;
  decltype(&::use_tioctl) use_tioctl;
  decltype(&::wadd_wch) wadd_wch;
  decltype(&::wmove) wmove;
  decltype(&::wnoutrefresh) wnoutrefresh;

  WINDOW*& stdscr;
  WINDOW*& curscr;
  WINDOW*& newscr;
  int& LINES;
  int& COLS;
  int& COLORS;
  int& COLOR_PAIRS;
  struct term*& cur_term;
  // The line-drawing characters, by their VT100 letter (WACS_VLINE is 'x').
  cchar_t*& lineGlyphs;
};

// The library the table is filled from, of the version the build compiles against.
inline constexpr const char* CursesLibrary = "libncursesw.so.6";
static_assert(NCURSES_VERSION_MAJOR == 6, "CursesLibrary names another version");

// The table from library, loaded now; throws FatalError naming the library
// when it cannot be loaded or lacks one of them.
Curses loadCurses(const char* library);
// The table from CursesLibrary, loaded at the first call.
const Curses& curses();

}  // namespace numeri
