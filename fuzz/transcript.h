// A program's transcript as a reader sees it: every row that left the screen,
// then the last screen, each row a CP437 text without its trailing blanks.
// The result checks of the program targets read it, and abort on a wrong result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device.h"
#include "screen.h"

namespace numeri::fuzz {

using Rows = std::vector<std::string>;

struct Transcript {
  Rows rows;
  // The rows (by index) on which the program stood waiting for a key: the
  // last row holding text at or above the cursor, each time the program asked
  // for a key after its own output rather than while a line was being typed.
  // A result check starts from these, so that a typed line that looks like a
  // result is never taken for one.
  std::vector<std::size_t> waits;
};

using ResultCheck = void (*)(const Transcript& transcript);

// Notes the waits of a program run, told of each row that leaves the screen
// and of each key asked for and delivered.
class WaitRecorder {
 public:
  void rowLeft() { ++rowsGone_; }
  void keyAsked(const Screen& screen);
  void keyDelivered(const KeyEvent& event);
  const std::vector<std::size_t>& waits() const { return waits_; }

 private:
  std::size_t rowsGone_ = 0;
  std::optional<Key> last_;
  std::vector<std::size_t> waits_;
};

// What is wrong with a headless transcript, or empty when it is sound: strict
// UTF-8, no control character but the line end, at most 80 characters a row,
// every character one the PC screen can show.
std::string transcriptFault(std::string_view transcript);

// What is wrong with a message for a terminal, or empty when it is sound:
// strict UTF-8 with no control character at all.
std::string messageFault(std::string_view message);

// The rows of a sound headless transcript.
Rows transcriptRows(std::string_view transcript);

// Collects the rows that leave a screen, for the devices that keep no transcript.
class RowCollector : public RowSink {
 public:
  void rowLeftScreen(const Row& row, int) override { rows_.push_back(trimmedText(row)); }
  // The rows gone so far, then the screen up to its last row holding text.
  Rows withScreen(const Screen& screen) const;

 private:
  Rows rows_;
};

[[noreturn]] void wrongResult(const Rows& rows, std::size_t row, std::string_view what);

inline bool isBlank(std::string_view row) { return row.empty(); }

// Results start with a digit; a text that starts with a letter is one of the
// program's messages (a refused answer, say), whose wording is not checked here.
inline bool isMessage(std::string_view text) {
  return !text.empty() && ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
}

// The waits on a row that reads exactly text (CP437, trailing blanks dropped).
std::vector<std::size_t> waitsOn(const Transcript& transcript, std::string_view text);

// Rows [first, end).
struct Block {
  std::size_t first = 0;
  std::size_t end = 0;
  bool empty() const { return first == end; }
};

// The rows holding text right above row `below`, once the blank rows between
// are passed over: a paragraph, as the eye finds it.
Block blockAbove(const Rows& rows, std::size_t below);

// The text the block's rows show when the wraps at column 80 are undone.
std::string unwrapped(const Rows& rows, Block block);

// A decimal number with an optional minus sign and no other character.
std::optional<std::int64_t> decimal(std::string_view text);

// The decimal number at the start of text (digits, after an optional minus),
// its length in chars.
std::optional<std::int64_t> leadingDecimal(std::string_view text, std::size_t& chars);

// What the user typed after prompt on its row, up to the first blank; nothing
// when nothing was typed there or the word reaches the end of the row.
std::optional<std::string_view> firstTypedWord(std::string_view row, std::string_view prompt);

// The number typed after prompt on the nearest row above `row` that starts
// with it, when the program waited there (a typed copy of a prompt is no
// wait) and the number stands there whole as plain decimal digits: the number
// the program then took. Nothing when the row shows none (it was typed ahead).
std::optional<std::int64_t> typedNumberAbove(const Transcript& transcript, std::size_t row,
                                             std::string_view prompt);

}  // namespace numeri::fuzz
