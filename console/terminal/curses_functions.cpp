/*
 * Opens a curses library at run time and gathers the addresses of its functions and variables in
 * one table. The first call of curses() builds the table through loadCurses, which looks the names
 * up one after another; functions and variables take different conversions but share the same
 * checked lookup. A library that does not open, or lacks a single name, ends in a FatalError, so
 * no half-filled table is ever returned.
 */
#include "curses_functions.h"

#include <dlfcn.h>

#include <cstring>
#include <string>

#include "program_basics.h"

namespace numeri {

namespace {

void* found(void* library, const char* libraryName, const char* name) {
  void* symbol = ::dlsym(library, name);
  // Refused here, so that neither caller below copies or dereferences a null address, and the
  // message can name the missing symbol.
  if (symbol == nullptr)
    throw FatalError("La libreria del terminale " + std::string(libraryName) + " non ha " + name + ".");
  return symbol;
}

// A function of the library (an object's address taken as a function's, as
// POSIX has dlsym give them).
template <class Function>
Function function(void* library, const char* libraryName, const char* name) {
  void* symbol = found(library, libraryName, name);
  Function function = nullptr;
  // The local variable hides the template of the same name, so sizeof measures the pointer. The
  // copy below takes that many bytes out of a void*, hence the two sizes must agree.
  static_assert(sizeof function == sizeof symbol);
  std::memcpy(&function, &symbol, sizeof function);
  return function;
}

// The symbol's address is that of the variable itself: for stdscr, Variable is WINDOW* and the
// address is a WINDOW**. The result refers to the library's own storage, so reading through it
// gives the value of that moment.
template <class Variable>
Variable& variable(void* library, const char* libraryName, const char* name) {
  return *static_cast<Variable*>(found(library, libraryName, name));
}

}  // namespace

// RTLD_NOW resolves the library's undefined function symbols during the load, so a gap shows up
// here and not at some later call. RTLD_LOCAL keeps its names from serving libraries loaded
// afterwards; they are reached through the handle.
Curses loadCurses(const char* library) {
  // Never closed: the terminal is drawn until the program ends.
  void* loaded = ::dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (loaded == nullptr)
    throw FatalError("La libreria del terminale " + std::string(library) + " non si può caricare.");
  // Designated initialisers must follow the order in which Curses declares its fields, so a new
  // entry goes where its field stands. decltype takes a signature from the declaration without
  // using the function, which therefore needs no linking. The types of del_curterm, setupterm and
  // tputs are written out by hand: the lookup goes by name alone and would not notice a wrong one.
  // lineGlyphs is the one field whose symbol has a different name.
  return Curses{
      .assume_default_colors = function<decltype(&::assume_default_colors)>(loaded, library, "assume_default_colors"),
      .clearok = function<decltype(&::clearok)>(loaded, library, "clearok"),
      .curs_set = function<decltype(&::curs_set)>(loaded, library, "curs_set"),
      .del_curterm = function<int (*)(struct term*)>(loaded, library, "del_curterm"),
      .delscreen = function<decltype(&::delscreen)>(loaded, library, "delscreen"),
      .doupdate = function<decltype(&::doupdate)>(loaded, library, "doupdate"),
      .endwin = function<decltype(&::endwin)>(loaded, library, "endwin"),
      .erase = function<decltype(&::erase)>(loaded, library, "erase"),
      .getcchar = function<decltype(&::getcchar)>(loaded, library, "getcchar"),
      .has_colors = function<decltype(&::has_colors)>(loaded, library, "has_colors"),
      .init_pair = function<decltype(&::init_pair)>(loaded, library, "init_pair"),
      .intrflush = function<decltype(&::intrflush)>(loaded, library, "intrflush"),
      .mvwadd_wch = function<decltype(&::mvwadd_wch)>(loaded, library, "mvwadd_wch"),
      .mvwaddch = function<decltype(&::mvwaddch)>(loaded, library, "mvwaddch"),
      .newterm = function<decltype(&::newterm)>(loaded, library, "newterm"),
      .noecho = function<decltype(&::noecho)>(loaded, library, "noecho"),
      .nonl = function<decltype(&::nonl)>(loaded, library, "nonl"),
      .raw = function<decltype(&::raw)>(loaded, library, "raw"),
      .refresh = function<decltype(&::refresh)>(loaded, library, "refresh"),
      .reset_prog_mode = function<decltype(&::reset_prog_mode)>(loaded, library, "reset_prog_mode"),
      .resizeterm = function<decltype(&::resizeterm)>(loaded, library, "resizeterm"),
      .setcchar = function<decltype(&::setcchar)>(loaded, library, "setcchar"),
      .setupterm = function<int (*)(const char*, int, int*)>(loaded, library, "setupterm"),
      .start_color = function<decltype(&::start_color)>(loaded, library, "start_color"),
      .tigetstr = function<decltype(&::tigetstr)>(loaded, library, "tigetstr"),
      .tiparm = function<decltype(&::tiparm)>(loaded, library, "tiparm"),
      .tputs = function<int (*)(const char*, int, int (*)(int))>(loaded, library, "tputs"),
      .typeahead = function<decltype(&::typeahead)>(loaded, library, "typeahead"),
      .use_env = function<decltype(&::use_env)>(loaded, library, "use_env"),
      .use_tioctl = function<decltype(&::use_tioctl)>(loaded, library, "use_tioctl"),
      .wadd_wch = function<decltype(&::wadd_wch)>(loaded, library, "wadd_wch"),
      .wmove = function<decltype(&::wmove)>(loaded, library, "wmove"),
      .wnoutrefresh = function<decltype(&::wnoutrefresh)>(loaded, library, "wnoutrefresh"),
      .stdscr = variable<WINDOW*>(loaded, library, "stdscr"),
      .curscr = variable<WINDOW*>(loaded, library, "curscr"),
      .newscr = variable<WINDOW*>(loaded, library, "newscr"),
      .LINES = variable<int>(loaded, library, "LINES"),
      .COLS = variable<int>(loaded, library, "COLS"),
      .COLORS = variable<int>(loaded, library, "COLORS"),
      .COLOR_PAIRS = variable<int>(loaded, library, "COLOR_PAIRS"),
      .cur_term = variable<struct term*>(loaded, library, "cur_term"),
      .lineGlyphs = variable<cchar_t*>(loaded, library, "_nc_wacs"),
  };
}

const Curses& curses() {
  // Initialised once, on the first call, even with several threads calling. If loading throws, the
  // table stays uninitialised and the next call tries again.
  static const Curses table = loadCurses(CursesLibrary);
  return table;
}

}  // namespace numeri
