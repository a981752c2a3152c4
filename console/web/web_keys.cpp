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
    if (ch == BreakLetter || ch == BreakLetter - 'a' + 'A') return Key::character(BreakKeyCode);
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

// "F1".."F12" as 1..12, else 0.
int functionNumber(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return 0;
  int number = 0;
  for (const char digit : name.substr(1)) {
    if (digit < '0' || digit > '9') return 0;
    number = number * 10 + (digit - '0');
  }
  return number >= 1 && number <= 12 && name[1] != '0' ? number : 0;
}

std::optional<Key> function(int number, WebModifiers mods) {
  // F5 reloads and F11 fills the screen; Alt-F4 closes the window.
  if (number == 5 || number == 11 || mods.alt) return std::nullopt;
  return functionKey(number, {mods.shift, mods.ctrl, false});
}

}  // namespace

std::optional<Key> webKey(std::string_view name, WebModifiers mods) {
  if (mods.meta) return std::nullopt;
  if (const auto ch = singleCharacter(name)) return characterKey(*ch, mods);
  if (mods.alt && !mods.ctrl) return std::nullopt;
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

std::vector<Key> pastedKeys(std::string_view text) {
  std::vector<Key> keys;
  Utf8Decoder decoder;
  bool afterCarriageReturn = false;
  for (const char byte : text) {
    const auto ch = decoder.feed(static_cast<std::uint8_t>(byte));
    if (!ch) continue;
    const bool lineFeedOfPair = afterCarriageReturn && *ch == '\n';
    afterCarriageReturn = *ch == '\r';
    if (lineFeedOfPair) continue;
    if (*ch == '\n' || *ch == '\r') {
      keys.push_back(Key::character(EnterKey));
    } else if (*ch == '\t') {
      keys.push_back(Key::character(TabKey));
    } else if (const auto cp = unicodeToCp437(*ch)) {
      keys.push_back(Key::character(*cp));
    }
  }
  return keys;
}

}  // namespace numeri
