// The launcher's first process, the one the shell waits for, stays behind as
// a small guard: the menu and the programs it starts run in a child. However
// that child ends (kill -9 too, which runs no code in it), the guard waits
// for it and for every program it leaves behind, gives the terminal back as
// it found it, and only then ends as the child did. The shell takes the
// terminal back after that, so it never prompts on a terminal left raw, nor
// under a program still drawing.
#pragma once

namespace numeri {

// Returns in the child, which goes on as the launcher; the guard never
// returns. Returns at once, unguarded, without a terminal on standard input
// or when no child can be made.
void guardTerminal();

}  // namespace numeri
