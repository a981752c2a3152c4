// The words every layer shares: what a program is called, how it ends, and
// the error that stops it. At the bottom, so no device or kit file needs the
// entry helper.
#pragma once

#include <array>
#include <csignal>
#include <span>
#include <stdexcept>
#include <string_view>

namespace numeri {

class LineOutput;

// Answers the numbers given as arguments on one line each, without the dialogue.
using LineAnswer = void (*)(std::span<char* const> arguments, LineOutput& out);

// A program's command-line form.
struct LineForm {
  std::string_view arguments;  // their names for the usage line ("N...")
  int fewest;                  // how many arguments it takes
  int most;                    // 0: no limit
  std::string_view help;       // Italian lines for --help (UTF-8), with two examples
  LineAnswer answer;
};

struct ProgramInfo {
  std::string_view name;     // the executable's name
  std::string_view summary;  // one Italian line for --help (UTF-8)
  // Runs other programs on its own standard input (the launcher): in a pipe
  // it must then read key by key, leaving the rest to them.
  bool startsPrograms = false;
  // Answers from arguments; without it only --help and --version are taken.
  const LineForm* lineForm = nullptr;
};

// A list of program object classes (the suite's: SuiteObjects, generated).
template <class... Programs>
struct ProgramList {};

// Set by the launcher for the programs it starts: in a pipe they too read key
// by key, so the keys after theirs are still there for the launcher.
inline constexpr const char* SharedInputVariable = "NUMERI_SHARED_INPUT";

// A condition the program cannot work under (a missing data file, a terminal
// it cannot drive). The message is Italian UTF-8 and goes to standard error.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int ExitNormal = 0;
inline constexpr int ExitFatal = 1;
inline constexpr int ExitUsage = 2;
inline constexpr int ExitBreak = 255;
// The output could not be written: no success, the same status as the break key.
inline constexpr int ExitUnwritable = 255;
// Ended by a signal from outside: 128 + the signal.
inline constexpr int ExitSignalBase = 128;
// The signals whose default would end the program without a word: each ends
// it as SIGTERM does, with the terminal given back.
inline constexpr std::array<int, 10> TerminationSignals = {
    SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF};

}  // namespace numeri
