// Turns the bytes a terminal sends for keys into PC keys: characters (UTF-8,
// or Latin-1 in such a locale) into CP437, control bytes into their codes, and the xterm escape sequences
// (CSI and SS3, with modifier parameters) into extended keys with PC scan
// codes. Pure: the caller reads the bytes and keeps the time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "charset.h"
#include "device.h"

namespace numeri {

// One byte yields at most two keys (an Escape cut short by the next key).
struct DecodedKeys {
  std::array<Key, 2> keys{};
  int count = 0;

  void add(Key key) { keys[static_cast<std::size_t>(count++)] = key; }
};

inline constexpr std::uint8_t SuspendKey = 26;  // Ctrl-Z
inline constexpr std::uint8_t QuitKey = 28;     // Ctrl-\, the terminal's quit key

class KeyDecoder {
 public:
  // Characters come in the user's character set.
  explicit KeyDecoder(Charset charset = Charset::Utf8) : text_(charset) {}
  DecodedKeys feed(std::uint8_t byte);
  // No byte followed within the escape delay: a lone Escape is the Escape
  // key, an unfinished sequence is dropped.
  DecodedKeys expire();
  // Inside an escape sequence: the caller waits at most the escape delay for
  // the next byte and then calls expire.
  bool midSequence() const { return state_ != State::Ground; }
  void reset();

 private:
  enum class State { Ground, Escape, Csi, Ss3, LinuxFunction };

  void feedGround(std::uint8_t byte, DecodedKeys& out);
  void feedSequence(std::uint8_t byte, DecodedKeys& out);
  void startSequence(State state);
  void finishSequence(std::uint8_t final, DecodedKeys& out);

  static constexpr int MaxParameters = 4;
  static constexpr int MaxParameterValue = 9999;

  State state_ = State::Ground;
  TextDecoder text_;
  std::array<int, MaxParameters> parameters_{};
  int parameterCount_ = 0;  // parameters begun, 0 when none was written
  bool unknown_ = false;    // a form no key uses: dropped at its end
};

// How long to wait after an Escape for the rest of a sequence, in
// milliseconds: the user's ESCDELAY when it is a number, else 25.
int escapeDelayMs(const char* setting);

// The PC key for a CSI or SS3 sequence: `final` is its last byte, `code` its
// first parameter (0 when absent), `modifier` the xterm modifier parameter
// (1 + Shift 1, Alt 2, Ctrl 4, Meta 8; 1 when absent). Nothing for a sequence
// no PC key matches.
std::optional<Key> sequenceKey(std::uint8_t final, int code, int modifier);

}  // namespace numeri
