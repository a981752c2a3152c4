// ncursesw for the terminal device's own files.
#pragma once

// Functions rather than macros: the macros would clash with our own names.
#define NCURSES_NOMACROS
#include <curses.h>
