#include "recording_device.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "write_all.h"

namespace numeri {

RecordingDevice::RecordingDevice(std::unique_ptr<Device> terminal, int aside, int output,
                                 Charset charset)
    : terminal_(std::move(terminal)),
      aside_(aside),
      output_(output),
      transcript_(-1, aside, InputReading::Ahead, charset) {}

RecordingDevice::~RecordingDevice() { ::close(aside_); }

KeyEvent RecordingDevice::nextKey(const Screen& screen, int timeoutMs) {
  return terminal_->nextKey(screen, timeoutMs);
}

void RecordingDevice::rowLeftScreen(const Row& row, int length) {
  terminal_->rowLeftScreen(row, length);
  transcript_.rowLeftScreen(row, length);
}

void RecordingDevice::finish(const Screen& screen) {
  terminal_->finish(screen);
  transcript_.finish(screen);
  writeOut();
}

void RecordingDevice::lendTerminal(const Screen& screen) {
  terminal_->lendTerminal(screen);
  transcript_.lendTerminal(screen);
  writeOut();
}

bool RecordingDevice::outputFailed() const { return writeFailed_ || transcript_.outputFailed(); }

// Copies the transcript kept aside to the output and empties it.
void RecordingDevice::writeOut() {
  if (::lseek(aside_, 0, SEEK_SET) < 0) writeFailed_ = true;
  std::array<char, 16384> block{};
  while (!writeFailed_) {
    const ssize_t got = ::read(aside_, block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      writeFailed_ = got < 0;
      break;
    }
    // A reader that takes nothing holds the transcript up, but not past the
    // break key or a signal to end, nor long after it: the rest is then dropped.
    const Written written =
        writeAll(output_, {block.data(), static_cast<std::size_t>(got)}, readerWait());
    if (written == Written::Stopped) break;
    writeFailed_ = written == Written::Refused;
  }
  if (::ftruncate(aside_, 0) != 0 || ::lseek(aside_, 0, SEEK_SET) < 0) writeFailed_ = true;
}

int openAsideFile() {
  const char* folder = std::getenv("TMPDIR");
  std::string path = folder != nullptr && *folder != '\0' ? folder : "/tmp";
  path += "/numeri-XXXXXX";
  const int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd >= 0) ::unlink(path.c_str());
  return fd;
}

}  // namespace numeri
