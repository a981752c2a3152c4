#include "headless_device.h"

#include <array>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

#include "break_key.h"
#include "cp437.h"
#include "wake_up.h"
#include "write_all.h"

namespace numeri {

std::optional<Key> headlessKey(char32_t ch) {
  if (ch == '\n' || ch == '\r') return Key::character(EnterKey);
  if (ch == 127) return Key::character(BackspaceKey);
  if (ch == 0) return std::nullopt;
  if (ch < ' ') return Key::character(static_cast<std::uint8_t>(ch));
  if (const auto byte = unicodeToCp437(ch)) return Key::character(*byte);
  return std::nullopt;
}

HeadlessDevice::HeadlessDevice(int inputFd, int outputFd, InputReading reading, Charset charset)
    : inputFd_(inputFd), outputFd_(outputFd), reading_(reading), charset_(charset),
      decoder_(charset) {}

bool HeadlessDevice::fillInput(int timeoutMs) {
  if (inputEnded_) return false;
  // Emptied before the flag is looked at: a signal after the look still wakes the poll.
  drainWakeUps();
  if (breakRequested()) return false;
  std::array<pollfd, 2> fds{{{inputFd_, POLLIN, 0}, {wakeUpFd(), POLLIN, 0}}};
  const int ready = ::poll(fds.data(), fds.size(), timeoutMs);
  // Nothing yet, or woken by a signal.
  if (ready <= 0 || fds[0].revents == 0) return false;
  const std::size_t wanted = reading_ == InputReading::Ahead ? input_.size() : 1;
  const ssize_t got = ::read(inputFd_, input_.data(), wanted);
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return false;
  if (got <= 0) {
    inputEnded_ = true;
    return false;
  }
  inputNext_ = 0;
  inputEnd_ = static_cast<std::size_t>(got);
  return true;
}

KeyEvent HeadlessDevice::nextKey(const Screen&, int timeoutMs) {
  for (;;) {
    while (inputNext_ < inputEnd_) {
      const std::uint8_t byte = input_[inputNext_++];
      // Printable ASCII, nearly every key, is itself in every set and ends
      // any sequence in progress: no decoding.
      if (isPrintableAscii(byte)) {
        decoder_.reset();
        afterCarriageReturn_ = false;
        return {KeyStatus::Ready, Key::character(byte)};
      }
      const auto ch = decoder_.feed(byte);
      if (!ch) continue;
      // A CR LF pair is one Enter.
      const bool skip = afterCarriageReturn_ && *ch == '\n';
      afterCarriageReturn_ = *ch == '\r';
      if (skip) continue;
      if (const auto key = headlessKey(*ch)) return {KeyStatus::Ready, *key};
    }
    if (!fillInput(timeoutMs)) return {inputEnded_ ? KeyStatus::Ended : KeyStatus::NotYet, {}};
  }
}

bool HeadlessDevice::waitForFile(const Screen&, int fd) {
  drainWakeUps();
  if (breakRequested()) return false;
  std::array<pollfd, 2> fds{{{fd, POLLIN, 0}, {wakeUpFd(), POLLIN, 0}}};
  return ::poll(fds.data(), fds.size(), WaitForever) > 0 && fds[0].revents != 0;
}

void HeadlessDevice::dropKeys() {
  inputNext_ = inputEnd_;
  decoder_.reset();
}

void HeadlessDevice::rowLeftScreen(const Row& row, int length) { writeRow(row, length); }

void HeadlessDevice::writeRow(const Row& row, int length) {
  // 80 glyphs of at most 4 UTF-8 bytes and a line end.
  if (output_.size() - outputUsed_ < 4 * ScreenColumns + 1) flushOutput();
  const int end = textLength(row, length);
  char* out = output_.data() + outputUsed_;
  // Any other row is written again: past end lie only blanks, copied but not kept.
  if (copyPrintableAscii(row, out)) {
    out += end;
  } else {
    for (int i = 0; i < end; ++i) {
      const std::uint8_t ch = row[i].ch;
      if (isPrintableAscii(ch))
        *out++ = static_cast<char>(ch);
      else
        out += encodeIn(charset_, cp437Shown(ch, charset_), out);
    }
  }
  *out++ = '\n';
  outputUsed_ = static_cast<std::size_t>(out - output_.data());
}

void HeadlessDevice::flushOutput() {
  // A reader that is slow, or does not read at all, holds the program up, but
  // not past the break key or a signal to end, nor long after it.
  if (!outputFailed_ &&
      writeAll(outputFd_, {output_.data(), outputUsed_}, readerWait()) == Written::Refused) {
    // Nobody takes the transcript any more: stop the program as the break key
    // does, rather than let it compute on into a dead pipe or a full disk.
    outputFailed_ = true;
    requestBreak();
  }
  outputUsed_ = 0;
}

void HeadlessDevice::writeScreen(const Screen& screen) {
  const int last = screen.lastTextRow();
  for (int r = 1; r <= last; ++r) writeRow(screen.row(r), screen.writtenLength(r));
  flushOutput();
}

void HeadlessDevice::lendTerminal(const Screen& screen) { writeScreen(screen); }

void HeadlessDevice::finish(const Screen& screen) { writeScreen(screen); }

}  // namespace numeri
