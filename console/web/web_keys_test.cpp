#include "web_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace numeri {
namespace {

constexpr WebModifiers None{};
constexpr WebModifiers Shift{true, false, false, false};
constexpr WebModifiers Ctrl{false, true, false, false};
constexpr WebModifiers CtrlShift{true, true, false, false};
constexpr WebModifiers Alt{false, false, true, false};
constexpr WebModifiers AltGr{false, true, true, false};
constexpr WebModifiers Meta{false, false, false, true};

Key ch(std::uint8_t code) { return Key::character(code); }
Key scan(std::uint8_t code) { return Key::scanCode(code); }

struct KeyCase {
  const char* name;
  WebModifiers mods;
  std::optional<Key> expected;
};

TEST(WebKeys, KeysBecomeThePcCodesTheTerminalGives) {
  const KeyCase cases[] = {
      {"a", None, ch('a')},
      {"Z", Shift, ch('Z')},
      {" ", None, ch(' ')},
      {"7", None, ch('7')},
      // An Italian keyboard's letters, as their CP437 bytes.
      {"è", None, ch(0x8A)},
      {"é", Shift, ch(0x82)},
      {"à", None, ch(0x85)},
      {"ò", None, ch(0x95)},
      {"ù", None, ch(0x97)},
      {"ì", None, ch(0x8D)},
      {"°", Shift, ch(0xF8)},
      {"[", AltGr, ch('[')},
      {"@", AltGr, ch('@')},
      {"Enter", None, ch(13)},
      {"Backspace", None, ch(8)},
      {"Tab", None, ch(9)},
      {"Tab", Shift, scan(15)},
      {"Escape", None, ch(27)},
      {"F1", None, scan(59)},
      {"F10", None, scan(68)},
      {"F1", Shift, scan(84)},
      {"F2", Ctrl, scan(95)},
      {"Home", None, scan(71)},
      {"ArrowUp", None, scan(72)},
      {"PageUp", None, scan(73)},
      {"ArrowLeft", None, scan(75)},
      {"ArrowRight", None, scan(77)},
      {"End", None, scan(79)},
      {"ArrowDown", None, scan(80)},
      {"PageDown", None, scan(81)},
      {"Insert", None, scan(82)},
      {"Delete", None, scan(83)},
      {"ArrowLeft", Shift, scan(75)},
      {"Home", Ctrl, scan(119)},
      {"ArrowRight", Ctrl, scan(116)},
      {"c", Ctrl, ch(3)},
      {"C", Ctrl, ch(3)},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(webKey(c.name, c.mods), c.expected);
  }
}

TEST(WebKeys, TheBrowserKeepsItsShortcutsAndKeysWithoutAPcForm) {
  const KeyCase cases[] = {
      {"r", Ctrl, std::nullopt},      // reload
      {"l", Ctrl, std::nullopt},      // address bar
      {"+", Ctrl, std::nullopt},      // zoom
      {"v", Ctrl, std::nullopt},      // paste comes as a paste event
      {"F5", None, std::nullopt},     // reload
      {"F11", None, std::nullopt},    // full screen
      {"F12", None, std::nullopt},    // the browser's tools
      {"F12", Shift, std::nullopt},
      {"F5", Ctrl, std::nullopt},
      {"F4", Alt, std::nullopt},      // closes the window
      {"ArrowLeft", Alt, std::nullopt},  // history
      {"PageDown", Ctrl, std::nullopt},  // next tab
      {"Tab", Ctrl, std::nullopt},
      {"f", Alt, std::nullopt},       // the browser's menu
      {"c", Meta, std::nullopt},
      {"C", CtrlShift, std::nullopt},  // the browser's tools
      {"Shift", Shift, std::nullopt},
      {"Control", Ctrl, std::nullopt},
      {"Dead", None, std::nullopt},
      {"Unidentified", None, std::nullopt},
      {"F13", None, std::nullopt},
      {"F99", None, std::nullopt},
      {"AltGraph", AltGr, std::nullopt},
      {"Meta", Meta, std::nullopt},
      {"CapsLock", None, std::nullopt},
      {"F0", None, std::nullopt},
      {"€", None, std::nullopt},      // no CP437 form
      {"\xC3", None, std::nullopt},   // broken UTF-8
      {"", None, std::nullopt},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(webKey(c.name, c.mods), c.expected);
  }
}

// Each name the page's table may list reaches the program when pressed alone,
// but the three the browser keeps: a misspelt name would reach nothing.
TEST(WebKeys, EveryNamedKeyIsTakenAloneButTheBrowsersThree) {
  for (const std::string_view name : NamedWebKeys) {
    SCOPED_TRACE(name);
    const bool browsers = name == "F5" || name == "F11" || name == "F12";
    EXPECT_EQ(webKey(name, None).has_value(), !browsers);
  }
}

std::vector<Key> typed(std::u32string_view text) {
  TypedText typing;
  std::vector<Key> keys;
  for (const char32_t ch : text)
    if (const auto key = typing.feed(ch)) keys.push_back(*key);
  return keys;
}

TEST(WebKeys, TypedTextGivesItsKeysInOrderWithLineEndsAsEnter) {
  EXPECT_EQ(typed(U"12\r\n3\n\n4\r5\t\u00E8"),
            (std::vector<Key>{ch('1'), ch('2'), ch(13), ch('3'), ch(13), ch(13), ch('4'), ch(13),
                              ch('5'), ch(9), ch(0x8A)}));
  // Two line ends in a row are two Enters, CR CR LF too.
  EXPECT_EQ(typed(U"\r\r\n\n\r"), (std::vector<Key>{ch(13), ch(13), ch(13), ch(13)}));
  // Control characters (the break key among them), characters without a
  // CP437 form and a lone surrogate give nothing.
  EXPECT_EQ(typed(U"a\x03\x1b\x7f\u20ACb\xD800"), (std::vector<Key>{ch('a'), ch('b')}));
}

}  // namespace
}  // namespace numeri
