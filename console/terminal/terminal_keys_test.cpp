/*
 * Runs byte strings through KeyDecoder and compares the keys that come out with the PC's codes.
 * The tables of cases share one parameterised test, in which decode feeds the bytes, lets the
 * delay expire and returns the keys in order; ch builds an expected character key and ext an
 * extended one. Separate tests cover Latin-1 input, the state between feed and expire, and the
 * ESCDELAY setting.
 */
#include "terminal_keys.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace numeri {
namespace {

// Feeds every byte, then lets the escape delay pass.
std::vector<Key> decode(std::string_view bytes, Charset charset = Charset::Utf8) {
  KeyDecoder decoder(charset);
  std::vector<Key> keys;
  const auto take = [&](const DecodedKeys& out) {
    for (int i = 0; i < out.count; ++i) keys.push_back(out.keys[static_cast<std::size_t>(i)]);
  };
  for (const char byte : bytes) take(decoder.feed(static_cast<std::uint8_t>(byte)));
  // Settles a sequence the bytes left open; without it a lone Escape would give no key.
  take(decoder.expire());
  return keys;
}

Key ch(std::uint8_t code) { return Key::character(code); }
Key ext(std::uint8_t scan) { return Key::scanCode(scan); }

struct Case {
  const char* name;
  // A std::string, since a case may hold a zero byte.
  std::string bytes;
  std::vector<Key> keys;
};

// Failure messages and test names show the case's name, never its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// "ctrl beats shift, alt beats ctrl" is named CtrlBeatsShiftAltBeatsCtrl.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  bool wordStart = true;
  for (const char* p = info.param.name; *p != '\0'; ++p) {
    // isalnum and toupper are undefined for most negative values, which a plain char may hold.
    const auto ch = static_cast<unsigned char>(*p);
    if (!std::isalnum(ch)) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(ch)) : static_cast<char>(ch);
    wordStart = false;
  }
  return name;
}

class KeyDecoding : public ::testing::TestWithParam<Case> {};

TEST_P(KeyDecoding, GivesThePcKeys) {
  const Case& c = GetParam();
  const std::vector<Key> got = decode(c.bytes);
  // Stops the test on a difference, since the loop indexes both lists by the length of one.
  ASSERT_EQ(got.size(), c.keys.size()) << c.name;
  for (std::size_t i = 0; i < got.size(); ++i) {
    // Code and extended are both compared because the numbers overlap: 97 is 'a' as a character
    // and Ctrl+F4 as a scan code.
    EXPECT_EQ(got[i].code, c.keys[i].code) << c.name << " key " << i;
    EXPECT_EQ(got[i].extended, c.keys[i].extended) << c.name << " key " << i;
  }
}

using namespace std::string_literals;

// The s suffix keeps the zero byte of ctrl-space, which a plain literal would lose as its
// terminator. The broken UTF-8 literal is split because \xc3a would be read as one hex escape; its
// 'a' discards the waiting C3, and A8 alone starts no character.
INSTANTIATE_TEST_SUITE_P(
    Characters, KeyDecoding,
    ::testing::Values(
        Case{"letters", "aZ", {ch('a'), ch('Z')}},
        Case{"enter", "\r", {ch(13)}},
        Case{"delete and ctrl-h are backspace", "\x7f\x08", {ch(8), ch(8)}},
        Case{"tab", "\t", {ch(9)}},
        Case{"ctrl letters", "\x01\x03\x1a", {ch(1), ch(3), ch(26)}},
        Case{"ctrl-space", "\0"s, {ext(3)}},
        Case{"accented letter", "\xc3\xa8", {ch(138)}},
        Case{"superscript two", "\xc2\xb2", {ch(253)}},
        Case{"no cp437 form", "\xe2\x82\xac" "\xf0\x9f\x98\x80" "x", {ch('x')}},
        Case{"broken utf-8", "\xc3" "a" "\xa8", {ch('a')}}),
    caseName);

// With two escapes the second releases the first as a key and starts a wait of its own, which
// expire ends. The opening bracket comes out as typed since no parameter followed it.
INSTANTIATE_TEST_SUITE_P(
    Escape, KeyDecoding,
    ::testing::Values(
        Case{"lone escape", "\x1b", {ch(27)}},
        Case{"two escapes", "\x1b\x1b", {ch(27), ch(27)}},
        Case{"alt and a letter", "\x1bx", {ch(27), ch('x')}},
        Case{"escape then an opening bracket", "\x1b[", {ch(27), ch('[')}},
        Case{"keys after a sequence", "\x1b[Aab", {ext(72), ch('a'), ch('b')}}),
    caseName);

// The second number is the modifier: in 1;5A the 5 is 1 + 4, Ctrl, so Up gives 141 instead of 72.
// Shift, sent as 2, leaves the codes as they are.
INSTANTIATE_TEST_SUITE_P(
    Navigation, KeyDecoding,
    ::testing::Values(
        Case{"arrows csi", "\x1b[A\x1b[B\x1b[C\x1b[D", {ext(72), ext(80), ext(77), ext(75)}},
        Case{"arrows ss3", "\x1bOA\x1bOB\x1bOC\x1bOD", {ext(72), ext(80), ext(77), ext(75)}},
        Case{"home end", "\x1b[H\x1b[F\x1bOH\x1bOF", {ext(71), ext(79), ext(71), ext(79)}},
        Case{"home end with tilde", "\x1b[1~\x1b[4~\x1b[7~\x1b[8~",
             {ext(71), ext(79), ext(71), ext(79)}},
        Case{"ins del pgup pgdn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
             {ext(82), ext(83), ext(73), ext(81)}},
        Case{"shift leaves them", "\x1b[1;2C\x1b[3;2~", {ext(77), ext(83)}},
        Case{"ctrl", "\x1b[1;5A\x1b[1;5D\x1b[1;5C\x1b[1;5H\x1b[5;5~\x1b[3;5~",
             {ext(141), ext(115), ext(116), ext(119), ext(132), ext(147)}},
        Case{"alt", "\x1b[1;3D\x1b[1;3B\x1b[6;3~\x1b[2;3~",
             {ext(155), ext(160), ext(161), ext(162)}},
        Case{"shift-tab", "\x1b[Z", {ext(15)}}),
    caseName);

// Modifier 6 is 1 + 5, Shift and Ctrl, and gives Ctrl's 94; 7 is 1 + 6, Alt and Ctrl, and gives
// Alt's 104. Meta, 1 + 8, ends in the same 104.
INSTANTIATE_TEST_SUITE_P(
    FunctionKeys, KeyDecoding,
    ::testing::Values(
        Case{"f1-f4 ss3", "\x1bOP\x1bOQ\x1bOR\x1bOS", {ext(59), ext(60), ext(61), ext(62)}},
        Case{"f1-f4 csi", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~",
             {ext(59), ext(60), ext(61), ext(62)}},
        Case{"f5-f12", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
             {ext(63), ext(64), ext(65), ext(66), ext(67), ext(68), ext(133), ext(134)}},
        Case{"shift", "\x1b[1;2P\x1b[15;2~\x1b[21;2~\x1b[24;2~",
             {ext(84), ext(88), ext(93), ext(136)}},
        Case{"ctrl", "\x1b[1;5Q\x1b[21;5~\x1b[23;5~", {ext(95), ext(103), ext(137)}},
        Case{"alt", "\x1b[1;3R\x1b[21;3~\x1b[24;3~", {ext(106), ext(113), ext(140)}},
        Case{"meta counts as alt", "\x1b[1;9P", {ext(104)}},
        Case{"ctrl beats shift, alt beats ctrl", "\x1b[1;6P\x1b[1;7P", {ext(94), ext(104)}},
        Case{"modifier inside ss3", "\x1bO2P\x1bO5S", {ext(84), ext(97)}},
        Case{"linux console", "\x1b[[A\x1b[[E", {ext(59), ext(63)}}),
    caseName);

// Whatever no PC key matches goes whole: nothing of it is typed.
INSTANTIATE_TEST_SUITE_P(
    Dropped, KeyDecoding,
    ::testing::Values(
        Case{"unknown tilde code", "\x1b[99~x", {ch('x')}},
        Case{"unknown final", "\x1b[1;5Xx", {ch('x')}},
        Case{"device attributes reply", "\x1b[?1;2cx", {ch('x')}},
        Case{"mouse report", "\x1b[<0;10;5Mx", {ch('x')}},
        Case{"paste brackets", "\x1b[200~ab\x1b[201~", {ch('a'), ch('b')}},
        Case{"other keys protocol", "\x1b[27;5;9~", {}},
        Case{"sub-parameters", "\x1b[1:2A", {}},
        Case{"intermediate byte", "\x1b[2 q", {}},
        Case{"too many parameters", "\x1b[1;2;3;4;5A", {}},
        Case{"huge parameter", "\x1b[99999999999999999999~", {}},
        Case{"unfinished with parameters", "\x1b[12", {}},
        Case{"unfinished ss3", "\x1bO5", {}},
        Case{"linux console unknown", "\x1b[[Zx", {ch('x')}}),
    caseName);

// A control byte or one from 0x80 up drops the open sequence and is then read as input itself: ESC
// [ 1 ; 5 vanishes and 03 remains.
INSTANTIATE_TEST_SUITE_P(
    Interrupted, KeyDecoding,
    ::testing::Values(
        Case{"control byte ends it and counts", "\x1b[1;5\x03", {ch(3)}},
        Case{"a new escape starts over", "\x1b[1\x1b[A", {ext(72)}},
        Case{"utf-8 ends it and counts", "\x1b[\xc3\xa8", {ch(138)}}),
    caseName);

TEST(KeyDecoder, ReadsLatin1CharactersInALatin1Locale) {
  // è, then a C1 byte that is no character, then a cursor key.
  EXPECT_EQ(decode("\xE8" "\x85" "\x1b[A", Charset::Latin1),
            (std::vector<Key>{ch(0x8A), ext(72)}));
  // UTF-8's è read as Latin-1 is Ã and ¨, neither in the code page.
  EXPECT_TRUE(decode("\xC3\xA8", Charset::Latin1).empty());
}

TEST(KeyDecoder, EscapeWaitsForTheDelayOnly) {
  KeyDecoder decoder;
  EXPECT_EQ(decoder.feed(27).count, 0);
  EXPECT_TRUE(decoder.midSequence());
  // No key is given before this call, so the caller's clock alone decides when a lone Escape
  // counts.
  const DecodedKeys out = decoder.expire();
  ASSERT_EQ(out.count, 1);
  EXPECT_EQ(out.keys[0], ch(27));
  EXPECT_FALSE(decoder.midSequence());
  decoder.feed(27);
  decoder.feed('[');
  // The same decoder takes a whole new sequence after expire.
  EXPECT_EQ(decoder.feed('A').keys[0], ext(72));
  EXPECT_FALSE(decoder.midSequence());
}

TEST(EscapeDelay, IsShortUnlessTheUserSetsIt) {
  EXPECT_EQ(escapeDelayMs(nullptr), 25);
  EXPECT_EQ(escapeDelayMs(""), 25);
  EXPECT_EQ(escapeDelayMs("0"), 0);
  EXPECT_EQ(escapeDelayMs("100"), 100);
  // One for each way to fail: no digits, below zero, text after the number, and above the limit of
  // 10000.
  for (const char* bad : {"abc", "-5", "12ms", "99999999999"}) EXPECT_EQ(escapeDelayMs(bad), 25) << bad;
}

}  // namespace
}  // namespace numeri
