#include "web_keys.h"

#include <array>
#include <cstdint>

#include "cp437.h"
#include "pc_keys.h"
#include "utf8_decoder.h"

namespace numeri {

namespace {

constexpr std::uint8_t BreakLetter = 'c';

// The code point of a name that is one character, else nothing.
std::optional<char32_t> singleCharacter(std::string_view name) {
  Utf8Decoder decoder;
  std::optional<char32_t> found;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto ch = decoder.feed(static_cast<std::uint8_t>(name[i]));
    if (!ch) continue;
    if (i + 1 != name.size()) return std::nullopt;
    found = ch;
  }
  return found;
}

bool isAsciiAlphanumeric(char32_t ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

std::optional<Key> characterKey(char32_t ch, WebModifiers mods) {
  // Ctrl with AltGr (as some systems report AltGr) still types a character.
  const bool altGr = mods.ctrl && mods.alt;
  if (mods.ctrl && !altGr) {
    // Ctrl-Shift-C opens the browser's tools, and copies in many terminals.
    const bool breakLetter = ch == BreakLetter || ch == BreakLetter - 'a' + 'A';
    if (breakLetter && !mods.shift) return Key::character(BreakKeyCode);
    return std::nullopt;  // Ctrl-R, Ctrl-L, Ctrl-Plus, ... stay the browser's
  }
  // Alt with a letter or digit is a browser or system shortcut; Alt (Option)
  // with a symbol is how some keyboards type it.
  if (mods.alt && !altGr && isAsciiAlphanumeric(ch)) return std::nullopt;
  if (const auto byte = unicodeToCp437(ch)) return Key::character(*byte);
  return std::nullopt;
}

struct NamedNavigation {
  std::string_view name;
  NavigationKey key;
};

constexpr std::array<NamedNavigation, 10> NavigationNames{{
    {"Home", NavigationKey::Home},
    {"ArrowUp", NavigationKey::Up},
    {"PageUp", NavigationKey::PageUp},
    {"ArrowLeft", NavigationKey::Left},
    {"ArrowRight", NavigationKey::Right},
    {"End", NavigationKey::End},
    {"ArrowDown", NavigationKey::Down},
    {"PageDown", NavigationKey::PageDown},
    {"Insert", NavigationKey::Insert},
    {"Delete", NavigationKey::Delete},
}};

std::optional<Key> navigation(std::string_view name, WebModifiers mods) {
  for (const NamedNavigation& entry : NavigationNames) {
    if (entry.name != name) continue;
    // Alt with these moves through the history; Ctrl with PgUp and PgDn
    // changes tabs.
    if (mods.alt) return std::nullopt;
    const bool tabKey = entry.key == NavigationKey::PageUp || entry.key == NavigationKey::PageDown;
    if (mods.ctrl && tabKey) return std::nullopt;
    return navigationKey(entry.key, {mods.shift, mods.ctrl, false});
  }
  return std::nullopt;
}

// "F1".."F12" as 1..12 (a name of NamedWebKeys), else 0.
int functionNumber(std::string_view name) {
  if (name.size() < 2 || name[0] != 'F') return 0;
  int number = 0;
  for (const char digit : name.substr(1)) {
    if (digit < '0' || digit > '9') return 0;
    number = number * 10 + (digit - '0');
  }
  return number;
}

std::optional<Key> function(int number, WebModifiers mods) {
  // F5 reloads, F11 fills the screen, F12 opens the browser's tools; Alt-F4
  // closes the window. No program asks for these.
  if (number == 5 || number == 11 || number == 12 || mods.alt) return std::nullopt;
  return functionKey(number, {mods.shift, mods.ctrl, false});
}

bool isNamedKey(std::string_view name) {
  for (const std::string_view named : NamedWebKeys)
    if (named == name) return true;
  return false;
}

}  // namespace

std::optional<Key> webKey(std::string_view name, WebModifiers mods) {
  if (mods.meta) return std::nullopt;
  if (const auto ch = singleCharacter(name)) return characterKey(*ch, mods);
  if (!isNamedKey(name) || (mods.alt && !mods.ctrl)) return std::nullopt;
  if (name == "Enter") return Key::character(EnterKey);
  if (name == "Backspace") return Key::character(BackspaceKey);
  if (name == "Escape") return Key::character(EscapeKey);
  if (name == "Tab") {
    if (mods.ctrl) return std::nullopt;  // the next tab of the browser
    return mods.shift ? Key::scanCode(ShiftTabScan) : Key::character(TabKey);
  }
  if (const int number = functionNumber(name)) return function(number, mods);
  return navigation(name, mods);
}

std::optional<Key> TypedText::feed(char32_t ch) {
  const bool lineFeedOfPair = afterCarriageReturn_ && ch == '\n';
  afterCarriageReturn_ = ch == '\r';
  if (lineFeedOfPair) return std::nullopt;
  if (ch == '\n' || ch == '\r') return Key::character(EnterKey);
  if (ch == '\t') return Key::character(TabKey);
  if (const auto byte = unicodeToCp437(ch)) return Key::character(*byte);
  return std::nullopt;
}

}  // namespace numeri
