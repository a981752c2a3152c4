// The keys typed on a terminal in raw mode: its bytes read as they come,
// decoded into PC keys and queued. The break key, Ctrl-Z and Ctrl-\ act as
// the terminal's own keys would. Every wait also ends when a signal wakes
// the process (wake_up.h). No drawing: any device on a terminal can read
// its keys through it.
#pragma once

#include "charset.h"
#include "device.h"
#include "key_queue.h"
#include "terminal_keys.h"

namespace numeri {

class TerminalInput {
 public:
  // The escape delay is the user's ESCDELAY, else 25 ms.
  TerminalInput(int fd, InputReading reading, Charset charset);

  // Waits up to timeoutMs (WaitForever: no limit) for bytes and decodes what
  // came; a lone Escape is let out after the escape delay. With a fileFd the
  // wait ends too when that file has something to read, and the answer is
  // whether it has.
  bool read(int timeoutMs, int fileFd = -1);

  bool hasKey() const { return !keys_.empty(); }
  Key takeKey() { return keys_.pop(); }
  // Inside an escape sequence: a wait of 0 still waits for its end.
  bool midSequence() const { return decoder_.midSequence(); }
  // The terminal is gone (end of file, EIO, hang-up); the break was requested.
  bool ended() const { return ended_; }
  // Whether Ctrl-Z was typed since the last call.
  bool takeSuspend();
  InputReading reading() const { return reading_; }

  // The keys typed ahead are dropped, in the terminal's buffer too.
  void drop();
  // A sequence cut short (the terminal was lent meanwhile) is forgotten.
  void resetDecoder() { decoder_.reset(); }

 private:
  void accept(const DecodedKeys& keys);

  int fd_;
  InputReading reading_;
  int escapeDelayMs_;
  bool ended_ = false;
  bool suspendTyped_ = false;
  std::int64_t lastByte_ = 0;
  KeyDecoder decoder_;
  KeyQueue keys_;
};

}  // namespace numeri
