// Where keys come from and where the screen goes: a real terminal, a pipe, or a test.
#pragma once

#include <cstdint>

#include "answer.h"
#include "charset.h"
#include "screen.h"

namespace numeri {

// A key as the PC delivers it: a character, or an extended key with its scan code.
struct Key {
  std::uint8_t code = 0;
  bool extended = false;

  static constexpr Key character(std::uint8_t ch) { return Key{ch, false}; }
  static constexpr Key scanCode(std::uint8_t scan) { return Key{scan, true}; }
  friend bool operator==(const Key&, const Key&) = default;
};

inline constexpr std::uint8_t EnterKey = 13;
inline constexpr std::uint8_t BackspaceKey = 8;
inline constexpr std::uint8_t TabKey = 9;
inline constexpr std::uint8_t EscapeKey = 27;
inline constexpr std::uint8_t BreakKeyCode = 3;  // Ctrl-C

enum class KeyStatus {
  Ready,    // key holds the next key
  NotYet,   // nothing within the wait, or the wait was interrupted by a signal
  Ended,    // no key will ever come: input is closed
};

struct KeyEvent {
  KeyStatus status = KeyStatus::NotYet;
  Key key;
};

inline constexpr int WaitForever = -1;

// How far ahead of the keys taken a device may read its input.
enum class InputReading {
  Ahead,     // in blocks: the input is this process's alone
  KeyByKey,  // a byte at a time, so that a child process started meanwhile
             // reads on from the first key not yet taken
};

class Device : public RowSink {
 public:
  virtual ~Device() = default;

  // Shows the screen, then waits up to timeoutMs (WaitForever: no limit) for a key.
  virtual KeyEvent nextKey(const Screen& screen, int timeoutMs) = 0;
  // The model changed; a device may draw it, at a bounded rate.
  virtual void screenChanged(const Screen& screen) = 0;
  // False for a device whose screenChanged does nothing: the console then
  // spares the call on every write.
  virtual bool watchesChanges() const { return true; }
  // Forgets keys typed but not yet taken.
  virtual void dropKeys() = 0;
  // The program is over: show the last screen and give the terminal back.
  virtual void finish(const Screen& screen) = 0;
  // Lends the terminal to a child process (the launcher runs the programs in
  // the same terminal), and takes it back, drawing the screen again.
  virtual void lendTerminal(const Screen&) {}
  virtual void reclaimTerminal(const Screen&) {}
  // Shows the screen now: the program may block next outside the console.
  virtual void showNow(const Screen&) {}
  // Waits until fd has data, or its end, to read, showing the screen and
  // taking keys meanwhile; false when the wait ended for the break key, a
  // signal or the end of input instead. This one only waits.
  virtual bool waitForFile(const Screen& screen, int fd);
  // Whether some output was refused: the program then does not end as a success.
  virtual bool outputFailed() const { return false; }
  // Whether the device takes the programs' answers: for one that does not, a
  // program spares the work that only an answer needs.
  virtual bool takesAnswers() const { return false; }
  // The answer the program has just written on the screen; it lasts for this
  // call only.
  virtual void answer(const Screen&, const Answer&) {}
  // The character set the screen is shown in.
  virtual Charset charset() const { return Charset::Utf8; }

  void rowLeftScreen(const Row&, int) override {}
};

}  // namespace numeri
