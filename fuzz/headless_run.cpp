/*
 * Runs a program body on a headless device that reads and writes two memory files, then returns
 * the transcript, the key waits and any screen fault. The files and the break request outlive a
 * run, so each run first empties the files and clears the request. A device that counts screen
 * changes requests a break at the limit, which runToTheEnd turns into a normal ending.
 */
#include "headless_run.h"

#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "break_key.h"
#include "watched_device.h"

namespace numeri::fuzz {

// Only BreakKey is caught; another exception passes through and skips finish.
void runToTheEnd(Console& console, const std::function<void(Console&)>& body) {
  try {
    body(console);
  } catch (const BreakKey&) {
    console.writeBreakMark();
  }
  console.finish();
}

namespace {

// One pair of memory files for the whole fuzzing process.
int memoryFile(const char* name) {
  const int fd = ::memfd_create(name, MFD_CLOEXEC);
  if (fd < 0) {
    std::perror("memfd_create");
    std::abort();
  }
  return fd;
}

void rewind(int fd) {
  // Truncating doesn't move the file offset; without the seek, the next write would leave a gap of
  // zero bytes at the start.
  if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) std::abort();
}

class BoundedHeadlessDevice : public HeadlessDevice {
 public:
  BoundedHeadlessDevice(int input, int output, InputReading reading, std::size_t changeLimit,
                        const std::function<void(const Screen&)>& onKeyWait)
      : HeadlessDevice(input, output, reading), changeLimit_(changeLimit), onKeyWait_(onKeyWait) {}

  // Told of every change, to count them.
  bool watchesChanges() const override { return true; }
  void screenChanged(const Screen& screen) override {
    HeadlessDevice::screenChanged(screen);
    // Equality makes the request once, at the limit itself; later changes don't repeat it.
    if (++changes_ == changeLimit_) requestBreak();
  }

  KeyEvent nextKey(const Screen& screen, int timeoutMs) override {
    if (onKeyWait_) onKeyWait_(screen);
    waits.keyAsked(screen);
    const KeyEvent event = HeadlessDevice::nextKey(screen, timeoutMs);
    waits.keyDelivered(event);
    return event;
  }

  void rowLeftScreen(const Row& row, int length) override {
    waits.rowLeft();
    HeadlessDevice::rowLeftScreen(row, length);
  }

  WaitRecorder waits;

 private:
  std::size_t changes_ = 0;
  std::size_t changeLimit_;
  // A reference, so the caller's function must outlive the device.
  const std::function<void(const Screen&)>& onKeyWait_;
};

}  // namespace

HeadlessRun runHeadless(const std::uint8_t* data, std::size_t size, InputReading reading,
                        std::size_t changeLimit, const std::function<void(Console&)>& body,
                        const std::function<void(const Screen&)>& onKeyWait) {
  static const int input = memoryFile("fuzz-input");
  static const int output = memoryFile("fuzz-transcript");
  rewind(input);
  rewind(output);
  if (size > 0 && ::write(input, data, size) != static_cast<ssize_t>(size)) std::abort();
  // The write left the offset at the end, where the device would find no input.
  if (::lseek(input, 0, SEEK_SET) != 0) std::abort();

  HeadlessRun run;
  clearBreak();
  {
    // The inner scope destroys console and device before the transcript is measured and read.
    BoundedHeadlessDevice device(input, output, reading, changeLimit, onKeyWait);
    Console console(device);
    runToTheEnd(console, body);
    run.screenFault = screenFault(console.screen());
    run.waits = device.waits.waits();
    if (device.outputFailed()) run.screenFault = "the transcript could not be written";
  }
  clearBreak();

  struct stat status{};
  if (::fstat(output, &status) != 0) std::abort();
  run.transcript.resize(static_cast<std::size_t>(status.st_size));
  // pread starts at offset 0 wherever the writes left the file position.
  if (::pread(output, run.transcript.data(), run.transcript.size(), 0) != status.st_size) std::abort();
  return run;
}

}  // namespace numeri::fuzz
