// How a program's run ends, written once for the native entry and the
// launcher's in-process starter: the status it ends with and the message,
// whatever way it ended.
#pragma once

#include <string>
#include <string_view>

#include "charset.h"
#include "console.h"
#include "program_basics.h"

namespace numeri {

using ProgramBody = void (*)(Console&);

struct ProgramEnding {
  int status = ExitNormal;
  // For a FatalError or a fault: "<name>: <message>" (UTF-8), else empty.
  std::string message;
};

// The signal from outside that asked the program to end, 0 when none did.
using EndingSignal = int (*)() noexcept;

// Runs body on console to its end, then finishes the console (the terminal
// comes back before any message is written):
//   its own end                    ExitNormal
//   the break key                  ExitBreak, after "^C" on the screen
//   the break from a signal N      ExitSignalBase + N, no mark
//   either after the last console
//   operation, or while finishing  the same, no mark
//   a FatalError                   ExitFatal, "<name>: <its message>"
//   any other exception            ExitFatal, "<name>: errore interno: <what>",
//                                  the text filtered as outside text in charset
// The break stays requested: the caller clears it when it goes on.
ProgramEnding runToItsEnd(Console& console, std::string_view name, ProgramBody body,
                          Charset charset, EndingSignal endingSignal = nullptr);

}  // namespace numeri
