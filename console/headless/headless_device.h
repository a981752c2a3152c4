// The device for pipes and scripts: keys are the bytes of standard input
// (in the user's character set, a line end is Enter, byte 3 is the break
// key), nothing is drawn while the program runs, and standard output receives
// a plain-text transcript in that set: each row as it leaves the screen, then
// the final screen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <optional>

#include "charset.h"
#include "device.h"

namespace numeri {

class HeadlessDevice : public Device {
 public:
  HeadlessDevice(int inputFd, int outputFd, InputReading reading = InputReading::Ahead,
                 Charset charset = Charset::Utf8);

  KeyEvent nextKey(const Screen& screen, int timeoutMs) override;
  void screenChanged(const Screen&) override {}
  bool watchesChanges() const override { return false; }
  void dropKeys() override;
  bool waitForFile(const Screen& screen, int fd) override;
  void finish(const Screen& screen) override;
  void rowLeftScreen(const Row& row, int length) override;
  // The child's transcript follows the screen it replaces.
  void lendTerminal(const Screen& screen) override;

  // Whether writing the transcript failed (for instance a closed pipe).
  bool outputFailed() const override { return outputFailed_; }
  Charset charset() const override { return charset_; }

 private:
  bool fillInput(int timeoutMs);
  void writeRow(const Row& row, int length);
  void flushOutput();
  void writeScreen(const Screen& screen);

  int inputFd_;
  int outputFd_;
  InputReading reading_;
  std::array<std::uint8_t, 4096> input_{};
  std::size_t inputNext_ = 0;
  std::size_t inputEnd_ = 0;
  bool inputEnded_ = false;
  bool afterCarriageReturn_ = false;
  Charset charset_;
  TextDecoder decoder_;
  std::array<char, 16384> output_{};
  std::size_t outputUsed_ = 0;
  bool outputFailed_ = false;
};

// The key that one decoded input character stands for, or nothing for a
// character that is no key (NUL, a character without a CP437 form).
std::optional<Key> headlessKey(char32_t ch);

}  // namespace numeri
