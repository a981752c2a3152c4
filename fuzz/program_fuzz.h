// One libFuzzer input run through a whole program twice: once as keys queued
// on a scripted device (a 0 byte announces an extended key), once as the bytes
// of standard input of the real headless device. Each run must end, by the
// program's own way out or when the keys run out, with a sound screen model, a
// sound transcript and, where the program has a check, right results.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "break_key.h"
#include "console.h"
#include "cp437.h"
#include "headless_run.h"
#include "transcript.h"
#include "watched_device.h"

namespace numeri {

// Enough for the longest legitimate output: a period of 63948 digits is some
// 800 changes, a row of digits at a time.
inline constexpr std::size_t FuzzChangeLimit = 20000;
inline constexpr std::size_t FuzzRequestLimit = 1 << 16;

namespace fuzz {

class CollectingDevice : public WatchedDevice {
 public:
  void rowLeftScreen(const Row& row, int length) override {
    collector.rowLeftScreen(row, length);
    waits.rowLeft();
  }
  KeyEvent nextKey(const Screen& screen, int timeoutMs) override {
    waits.keyAsked(screen);
    const KeyEvent event = WatchedDevice::nextKey(screen, timeoutMs);
    waits.keyDelivered(event);
    return event;
  }
  RowCollector collector;
  WaitRecorder waits;
};

// With NUMERI_FUZZ_SHOW set, each transcript is shown with its waits marked,
// to see what a result check reads.
inline void show(const Transcript& transcript) {
  if (std::getenv("NUMERI_FUZZ_SHOW") == nullptr) return;
  for (std::size_t r = 0; r < transcript.rows.size(); ++r) {
    bool wait = false;
    for (const std::size_t w : transcript.waits) wait = wait || w == r;
    std::fprintf(stderr, "%6zu%c|%s\n", r, wait ? '*' : ' ', cp437ToUtf8(transcript.rows[r]).c_str());
  }
  std::fprintf(stderr, "------\n");
}

[[noreturn]] inline void failed(const char* where, const std::string& fault) {
  std::fprintf(stderr, "%s: %s\n", where, fault.c_str());
  std::abort();
}

}  // namespace fuzz

template <class Program, class... Arguments>
int fuzzProgram(const std::uint8_t* data, std::size_t size, fuzz::ResultCheck check,
                const Arguments&... arguments) {
  const auto body = [&](Console& console) {
    auto program = std::make_unique<Program>(arguments...);
    program->run(console);
  };

  clearBreak();
  fuzz::CollectingDevice device;
  pressBytes(device, data, size);
  device.limitRequests(FuzzRequestLimit);
  device.limitChanges(FuzzChangeLimit);
  {
    Console console(device);
    fuzz::runToTheEnd(console, body);
    const std::string fault = device.fault().empty() ? screenFault(console.screen()) : device.fault();
    clearBreak();
    if (!fault.empty()) fuzz::failed("screen fault (scripted keys)", fault);
    const fuzz::Transcript transcript{device.collector.withScreen(console.screen()), device.waits.waits()};
    fuzz::show(transcript);
    if (check != nullptr) check(transcript);
  }

  const fuzz::HeadlessRun run =
      fuzz::runHeadless(data, size, InputReading::Ahead, FuzzChangeLimit, body);
  if (!run.screenFault.empty()) fuzz::failed("screen fault (standard input)", run.screenFault);
  if (const std::string fault = fuzz::transcriptFault(run.transcript); !fault.empty())
    fuzz::failed("transcript fault", fault);
  const fuzz::Transcript transcript{fuzz::transcriptRows(run.transcript), run.waits};
  fuzz::show(transcript);
  if (check != nullptr) check(transcript);
  return 0;
}

}  // namespace numeri
