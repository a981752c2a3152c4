#include "program_ending.h"

#include <exception>

#include "break_key.h"
#include "quoted_text.h"

namespace numeri {

ProgramEnding runToItsEnd(Console& console, std::string_view name, ProgramBody body,
                          Charset charset, EndingSignal endingSignal) {
  ProgramEnding ending;
  const std::string named = std::string(name) + ": ";
  try {
    body(console);
  } catch (const BreakKey&) {
    if (const int signal = endingSignal != nullptr ? endingSignal() : 0) {
      ending.status = ExitSignalBase + signal;
    } else {
      console.writeBreakMark();
      ending.status = ExitBreak;
    }
  } catch (const FatalError& error) {
    ending = {ExitFatal, named + error.what()};
  } catch (const std::exception& error) {
    ending = {ExitFatal, named + "errore interno: " + quotedText(error.what(), charset)};
  }
  console.finish();
  // A break or a signal that came after the program's last console operation
  // (while the end was going out to a reader that takes nothing, say) ends
  // the run as it would have earlier, without the mark.
  if (ending.status == ExitNormal && breakRequested()) {
    const int signal = endingSignal != nullptr ? endingSignal() : 0;
    ending.status = signal != 0 ? ExitSignalBase + signal : ExitBreak;
  }
  return ending;
}

}  // namespace numeri
