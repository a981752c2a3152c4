// A scripted user for soak runs. Whenever the program waits for a key it looks
// at the screen: at a known prompt it types a random answer (valid or not), at
// the repeat prompt it says yes (after a few ignored keys), and after the last
// pass it says no. A wait anywhere else, a pass that never reaches the repeat
// prompt, or an allocation by the running program is a fault.
#pragma once

#include <cstddef>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "break_key.h"
#include "console.h"
#include "watched_device.h"

namespace numeri {

struct Typed {
  std::string keys;  // CP437 bytes; '\n' is Enter, 0 and a byte an extended key
  bool valid;        // an answer the program must take and go on with
};

using AnswerMaker = Typed (*)(std::mt19937&);

struct PromptAnswer {
  std::string_view prompt;  // CP437
  AnswerMaker answer;
  bool endsInput = false;   // a valid answer here leads straight to the repeat prompt
  bool onRowAbove = false;  // the prompt stands on the row above a cursor at column 1
};

struct SoakPlan {
  std::span<const PromptAnswer> prompts;
  bool answerBelowQuestion = false;  // the repeat prompt waits at column 1 of the next row
  bool enterGoesOn = false;          // Enter answers the repeat prompt
  int waitsPerPass = 4;              // more key waits than this in one pass is a fault
};

struct SoakReport {
  int passes = 0;
  std::string fault;
  bool endedByItself = false;
  std::size_t allocationsWhileRunning = 0;
  long liveBytesFirst = 0;  // heap held at the first repeat prompt
  long liveBytesLast = 0;   // and at the last
  long peakRssFirstKb = 0;
  long peakRssLastKb = 0;
};

class SoakUser {
 public:
  SoakUser(const SoakPlan& plan, int passes, unsigned seed);
  void attach(WatchedDevice& device);
  SoakReport& report() { return report_; }

 private:
  void onIdle(WatchedDevice& device, const Screen& screen);
  void answerRepeatPrompt(WatchedDevice& device);
  bool atRepeatPrompt(const Screen& screen) const;
  const PromptAnswer* promptAt(const Screen& screen) const;
  void fail(std::string fault, const Screen& screen);

  const SoakPlan& plan_;
  int passesWanted_;
  std::mt19937 random_;
  SoakReport report_;
  int waitsThisPass_ = 0;
  bool inputComplete_ = false;
  bool counting_ = false;
  std::size_t allocationsAtLastReturn_ = 0;
};

// Answers that the plans share: a random number in [low, high], most often an
// edge or a small one, sometimes written with a sign, leading zeros, in
// hexadecimal, after an empty line or with a typing error erased; and words
// that no program can take as a number.
Typed numberIn(std::mt19937& random, long long low, long long high);
Typed notANumber(std::mt19937& random);
// A valid answer three times out of four.
Typed mostlyIn(std::mt19937& random, long long low, long long high);
// Outside [low, high] but a 32-bit number, or not a number.
Typed outside(std::mt19937& random, long long low, long long high);

// Output beyond this many screen changes in one soak is a runaway loop.
inline constexpr std::size_t SoakChangeLimit = 200'000'000;

// Runs a fresh Program(arguments...) under the soak user, from its start to its end.
template <class Program, class... Arguments>
SoakReport soak(const SoakPlan& plan, int passes, unsigned seed, const Arguments&... arguments) {
  clearBreak();
  WatchedDevice device;
  device.limitChanges(SoakChangeLimit);
  SoakUser user(plan, passes, seed);
  user.attach(device);
  SoakReport& report = user.report();
  {
    Console console(device);
    try {
      auto program = std::make_unique<Program>(arguments...);
      program->run(console);
      report.endedByItself = true;
    } catch (const BreakKey&) {
    }
    if (report.fault.empty()) report.fault = device.fault();
    if (report.fault.empty()) report.fault = screenFault(console.screen());
  }
  clearBreak();
  return report;
}

}  // namespace numeri
