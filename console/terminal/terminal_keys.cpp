#include "terminal_keys.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "cp437.h"

namespace numeri {

namespace {

// Home, Up, PgUp, Left, Right, End, Down, PgDn, Ins, Del as the PC numbers
// them alone, with Ctrl and with Alt (Shift leaves them as they are).
enum Navigation { Home, Up, PageUp, Left, Right, End, Down, PageDown, Insert, Delete };
constexpr std::array<std::uint8_t, 10> NavigationPlain = {71, 72, 73, 75, 77, 79, 80, 81, 82, 83};
constexpr std::array<std::uint8_t, 10> NavigationCtrl = {119, 141, 132, 115, 116,
                                                         117, 145, 118, 146, 147};
constexpr std::array<std::uint8_t, 10> NavigationAlt = {151, 152, 153, 155, 157,
                                                        159, 160, 161, 162, 163};

// F1..F12 alone, with Shift, Ctrl and Alt.
constexpr std::array<std::uint8_t, 12> FunctionPlain = {59, 60, 61, 62, 63, 64,
                                                        65, 66, 67, 68, 133, 134};
constexpr std::array<std::uint8_t, 12> FunctionShift = {84, 85, 86, 87, 88, 89,
                                                        90, 91, 92, 93, 135, 136};
constexpr std::array<std::uint8_t, 12> FunctionCtrl = {94, 95, 96, 97, 98, 99,
                                                       100, 101, 102, 103, 137, 138};
constexpr std::array<std::uint8_t, 12> FunctionAlt = {104, 105, 106, 107, 108, 109,
                                                      110, 111, 112, 113, 139, 140};

constexpr std::uint8_t ShiftTabScan = 15;
constexpr std::uint8_t CtrlSpaceScan = 3;  // Ctrl-@ gives 0 then 3 on the PC

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

Modifiers modifiersOf(int parameter) {
  const int bits = (std::max(parameter, 1) - 1) & 0x0F;  // lock bits above are ignored
  return {(bits & 1) != 0, (bits & 4) != 0, (bits & (2 | 8)) != 0};
}

Key navigationKey(Navigation key, Modifiers mods) {
  if (mods.alt) return Key::scanCode(NavigationAlt[key]);
  if (mods.ctrl) return Key::scanCode(NavigationCtrl[key]);
  return Key::scanCode(NavigationPlain[key]);
}

// index 0 is F1.
Key functionKey(int index, Modifiers mods) {
  const auto i = static_cast<std::size_t>(index);
  if (mods.alt) return Key::scanCode(FunctionAlt[i]);
  if (mods.ctrl) return Key::scanCode(FunctionCtrl[i]);
  if (mods.shift) return Key::scanCode(FunctionShift[i]);
  return Key::scanCode(FunctionPlain[i]);
}

// The key of "CSI code ~".
std::optional<Key> tildeKey(int code, Modifiers mods) {
  switch (code) {
    case 1: case 7: return navigationKey(Home, mods);
    case 2: return navigationKey(Insert, mods);
    case 3: return navigationKey(Delete, mods);
    case 4: case 8: return navigationKey(End, mods);
    case 5: return navigationKey(PageUp, mods);
    case 6: return navigationKey(PageDown, mods);
    default: break;
  }
  if (code >= 11 && code <= 15) return functionKey(code - 11, mods);
  if (code >= 17 && code <= 21) return functionKey(code - 12, mods);
  if (code == 23 || code == 24) return functionKey(code - 13, mods);
  return std::nullopt;
}

}  // namespace

int escapeDelayMs(const char* setting) {
  constexpr int Default = 25;
  if (setting == nullptr || *setting == '\0') return Default;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(setting, &end, 10);
  if (errno != 0 || *end != '\0' || value < 0 || value > 10'000) return Default;
  return static_cast<int>(value);
}

std::optional<Key> sequenceKey(std::uint8_t final, int code, int modifier) {
  const Modifiers mods = modifiersOf(modifier);
  if (final == '~') return tildeKey(code, mods);
  if (code > 1) return std::nullopt;
  switch (final) {
    case 'A': return navigationKey(Up, mods);
    case 'B': return navigationKey(Down, mods);
    case 'C': return navigationKey(Right, mods);
    case 'D': return navigationKey(Left, mods);
    case 'H': return navigationKey(Home, mods);
    case 'F': return navigationKey(End, mods);
    case 'P': return functionKey(0, mods);
    case 'Q': return functionKey(1, mods);
    case 'R': return functionKey(2, mods);
    case 'S': return functionKey(3, mods);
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
        state_ = State::Ground;
        feedGround(byte, out);
      }
      break;
    case State::LinuxFunction:
      state_ = State::Ground;
      if (byte >= 'A' && byte <= 'E') out.add(functionKey(byte - 'A', {}));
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
    value = std::min(value * 10 + (byte - '0'), MaxParameterValue);
  } else if (byte == ';') {
    if (parameterCount_ == 0) parameterCount_ = 1;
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
  if (csi && final == '[' && parameterCount_ == 0) {
    state_ = State::LinuxFunction;  // the Linux console's F1..F5
    return;
  }
  int code = parameters_[0];
  int modifier = parameterCount_ >= 2 ? parameters_[1] : 1;
  // SS3 carries at most a modifier: ESC O 5 P.
  if (!csi) {
    if (final == 'Z' || final == '~' || parameterCount_ > 1) return;
    modifier = parameterCount_ == 1 ? code : 1;
    code = 0;
  }
  if (const auto key = sequenceKey(final, code, modifier)) out.add(*key);
}

}  // namespace numeri
