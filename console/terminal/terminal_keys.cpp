/*
 * Runs a state machine, one byte at a time, that turns terminal input into PC keys. ASCII bytes
 * outside a sequence become keys at once, while an Escape opens a sequence whose parameters gather
 * until a final byte lets finishSequence look the key up through sequenceKey. A byte that can't
 * belong to a sequence ends it and is read again as plain input. When no more bytes come, expire
 * settles what is left and returns to Ground.
 */
#include "terminal_keys.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "cp437.h"
#include "pc_keys.h"

namespace numeri {

namespace {

constexpr std::uint8_t CtrlSpaceScan = 3;  // Ctrl-@ gives 0 then 3 on the PC

using enum NavigationKey;

KeyModifiers modifiersOf(int parameter) {
  // The parameter is one more than the bits, so 6 gives 5, Shift and Ctrl; one left empty, stored
  // as 0, counts as 1, no modifier.
  const int bits = (std::max(parameter, 1) - 1) & 0x0F;  // lock bits above are ignored
  return {(bits & 1) != 0, (bits & 4) != 0, (bits & (2 | 8)) != 0};
}

// The key of "CSI code ~".
std::optional<Key> tildeKey(int code, KeyModifiers mods) {
  switch (code) {
    case 1: case 7: return navigationKey(Home, mods);
    case 2: return navigationKey(Insert, mods);
    case 3: return navigationKey(Delete, mods);
    case 4: case 8: return navigationKey(End, mods);
    case 5: return navigationKey(PageUp, mods);
    case 6: return navigationKey(PageDown, mods);
    default: break;
  }
  // The codes skip 16 and 22, hence the three offsets: 15 is F5, 17 is F6, 21 is F10 and 23 is
  // F11.
  if (code >= 11 && code <= 15) return functionKey(code - 10, mods);
  if (code >= 17 && code <= 21) return functionKey(code - 11, mods);
  if (code == 23 || code == 24) return functionKey(code - 12, mods);
  return std::nullopt;
}

}  // namespace

int escapeDelayMs(const char* setting) {
  constexpr int Default = 25;
  // strtol would read an empty setting as 0 with end at the terminator, which the check below
  // would accept.
  if (setting == nullptr || *setting == '\0') return Default;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(setting, &end, 10);
  if (errno != 0 || *end != '\0' || value < 0 || value > 10'000) return Default;
  return static_cast<int>(value);
}

std::optional<Key> sequenceKey(std::uint8_t final, int code, int modifier) {
  const KeyModifiers mods = modifiersOf(modifier);
  if (final == '~') return tildeKey(code, mods);
  // Before a letter the first parameter only holds the place: 1 as in CSI 1;5A, or absent.
  if (code > 1) return std::nullopt;
  switch (final) {
    case 'A': return navigationKey(Up, mods);
    case 'B': return navigationKey(Down, mods);
    case 'C': return navigationKey(Right, mods);
    case 'D': return navigationKey(Left, mods);
    case 'H': return navigationKey(Home, mods);
    case 'F': return navigationKey(End, mods);
    case 'P': return functionKey(1, mods);
    case 'Q': return functionKey(2, mods);
    case 'R': return functionKey(3, mods);
    case 'S': return functionKey(4, mods);
    case 'Z': return Key::scanCode(ShiftTabScan);
    default: return std::nullopt;
  }
}

void KeyDecoder::reset() {
  state_ = State::Ground;
  text_.reset();
}

DecodedKeys KeyDecoder::feed(std::uint8_t byte) {
  DecodedKeys out;
  switch (state_) {
    case State::Ground:
      feedGround(byte, out);
      break;
    case State::Escape:
      if (byte == '[') {
        startSequence(State::Csi);
      } else if (byte == 'O') {
        startSequence(State::Ss3);
      } else {
        // Escape then another key (Alt+key comes this way): both keys.
        out.add(Key::character(EscapeKey));
        // Set before feedGround, which goes back to Escape when this byte is another Escape.
        state_ = State::Ground;
        feedGround(byte, out);
      }
      break;
    case State::LinuxFunction:
      state_ = State::Ground;
      // A printable byte outside A to E is swallowed with its unknown sequence; the others are
      // read afresh.
      if (byte >= 'A' && byte <= 'E') out.add(functionKey(byte - 'A' + 1, {}));
      else if (byte < 0x20 || byte >= 0x7F) feedGround(byte, out);
      break;
    case State::Csi:
    case State::Ss3:
      feedSequence(byte, out);
      break;
  }
  return out;
}

DecodedKeys KeyDecoder::expire() {
  DecodedKeys out;
  if (state_ == State::Escape) {
    out.add(Key::character(EscapeKey));
  } else if ((state_ == State::Csi || state_ == State::Ss3) && parameterCount_ == 0 && !unknown_) {
    // Nothing but the introducer came: Escape and a typed '[' or 'O'.
    out.add(Key::character(EscapeKey));
    out.add(Key::character(state_ == State::Csi ? '[' : 'O'));
  }
  state_ = State::Ground;
  return out;
}

void KeyDecoder::feedGround(std::uint8_t byte, DecodedKeys& out) {
  if (byte >= 0x80) {
    if (const auto ch = text_.feed(byte))
      if (const auto cp = unicodeToCp437(*ch)) out.add(Key::character(*cp));
    return;
  }
  // An ASCII byte can't continue a UTF-8 character, so a half-read one is forgotten: C3 then 'a'
  // gives just 'a'.
  text_.reset();
  if (byte == EscapeKey) {
    state_ = State::Escape;
  } else if (byte == 0) {
    out.add(Key::scanCode(CtrlSpaceScan));
  } else if (byte == 127) {
    out.add(Key::character(BackspaceKey));
  } else {
    out.add(Key::character(byte));
  }
}

void KeyDecoder::startSequence(State state) {
  state_ = state;
  parameters_.fill(0);
  parameterCount_ = 0;
  unknown_ = false;
}

void KeyDecoder::feedSequence(std::uint8_t byte, DecodedKeys& out) {
  if (byte == EscapeKey) {
    state_ = State::Escape;  // the broken sequence is dropped
    return;
  }
  if (byte < 0x20 || byte >= 0x7F) {
    state_ = State::Ground;
    feedGround(byte, out);
    return;
  }
  if (byte >= '0' && byte <= '9') {
    if (parameterCount_ == 0) parameterCount_ = 1;
    int& value = parameters_[static_cast<std::size_t>(parameterCount_ - 1)];
    // Capping at each digit keeps the product within int however long the number is: at most 9999
    // * 10 + 9.
    value = std::min(value * 10 + (byte - '0'), MaxParameterValue);
  } else if (byte == ';') {
    if (parameterCount_ == 0) parameterCount_ = 1;
    // A fifth parameter has no slot; the sequence is still read to its final byte, so that none of
    // it is typed.
    if (parameterCount_ == MaxParameters) unknown_ = true;
    else ++parameterCount_;
  } else if (byte < 0x40) {
    unknown_ = true;  // sub-parameters, private markers, intermediates
  } else {
    finishSequence(byte, out);
  }
}

void KeyDecoder::finishSequence(std::uint8_t final, DecodedKeys& out) {
  const bool csi = state_ == State::Csi;
  state_ = State::Ground;
  if (unknown_ || parameterCount_ > 2) return;
  // '[' lies in the range of final bytes, so ESC [ [ arrives here with its letter still to come.
  if (csi && final == '[' && parameterCount_ == 0) {
    state_ = State::LinuxFunction;  // the Linux console's F1..F5
    return;
  }
  int code = parameters_[0];
  int modifier = parameterCount_ >= 2 ? parameters_[1] : 1;
  // SS3 carries at most a modifier: ESC O 5 P.
  if (!csi) {
    if (final == 'Z' || final == '~' || parameterCount_ > 1) return;
    // The single SS3 number is the modifier, so ESC O 5 P becomes code 0 with modifier 5, Ctrl+F1.
    modifier = parameterCount_ == 1 ? code : 1;
    code = 0;
  }
  if (const auto key = sequenceKey(final, code, modifier)) out.add(*key);
}

}  // namespace numeri
