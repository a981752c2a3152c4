/*
 * Checks the output of a program run and finds results in it. One strict UTF-8 decoder serves both
 * the fault checks and the splitting into CP437 rows, and the split relies on text that the fault
 * check has passed. During a run WaitRecorder turns key requests into row indexes that count the
 * rows gone first and the screen rows after them, the same order withScreen builds. The searches
 * start from those indexes and read upwards.
 */
#include "transcript.h"

#include <cstdio>
#include <cstdlib>

#include "cp437.h"
#include "number_theory.h"

namespace numeri::fuzz {

namespace {

// Decodes one strict UTF-8 character at text[at], advancing at; nothing when
// the bytes there are no well-formed character.
std::optional<char32_t> decodeStrict(std::string_view text, std::size_t& at) {
  // Plain char may be signed; without the cast a lead such as 0xE0 would be negative and pass for
  // ASCII.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int length = 0;
  char32_t ch = 0;
  char32_t least = 0;
  // Leads C0 and C1 could begin only overlong forms and F5 upwards lies past 10FFFF, so these
  // reach the last branch together with stray continuation bytes.
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, ch = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, ch = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, ch = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() - at < static_cast<std::size_t>(length)) return std::nullopt;
  for (int k = 1; k < length; ++k) {
    const unsigned char next = byte(at + k);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    ch = (ch << 6) | (next & 0x3F);
  }
  // The smallest value for each length rejects overlong forms: E0 81 81 decodes to 0x41, below
  // 0x800. Since at moves after this test, a failure leaves it on the lead byte.
  if (ch < least || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return std::nullopt;
  at += length;
  return ch;
}

}  // namespace

namespace {

// Returns the first fault met, or an empty string. Without screenRows a line end counts as a
// control character, and neither row width nor the CP437 set is checked.
std::string textFault(std::string_view text, bool screenRows) {
  std::size_t at = 0;
  int row = 1;
  int cells = 0;
  while (at < text.size()) {
    const std::size_t start = at;
    const auto ch = decodeStrict(text, at);
    const std::string where = " at byte " + std::to_string(start) + ", row " + std::to_string(row);
    if (!ch) return "malformed UTF-8" + where;
    if (*ch == '\n' && screenRows) {
      ++row;
      cells = 0;
      continue;
    }
    if (*ch < 0x20 || (*ch >= 0x7F && *ch < 0xA0)) return "control character " + std::to_string(*ch) + where;
    if (!screenRows) continue;
    if (!unicodeToCp437(*ch)) return "character " + std::to_string(*ch) + " outside the screen's set" + where;
    // The count restarts at each line end, so a full row passes and the character after it is the
    // one reported.
    if (++cells > ScreenColumns) return "row wider than 80 characters" + where;
  }
  if (screenRows && !text.empty() && text.back() != '\n') return "transcript not ended by a line end";
  return {};
}

}  // namespace

std::string messageFault(std::string_view message) { return textFault(message, false); }

std::string transcriptFault(std::string_view transcript) { return textFault(transcript, true); }

// Needs text that transcriptFault accepts: a malformed byte does not advance at, and the loop
// would stay on it. A row is stored when its line end comes, so an empty line gives an empty row.
Rows transcriptRows(std::string_view transcript) {
  Rows rows;
  std::string row;
  std::size_t at = 0;
  while (at < transcript.size()) {
    const auto ch = decodeStrict(transcript, at);
    if (ch == U'\n') {
      rows.push_back(std::move(row));
      row.clear();
    } else if (ch) {
      row += static_cast<char>(unicodeToCp437(*ch).value_or('?'));
    }
  }
  return rows;
}

Rows RowCollector::withScreen(const Screen& screen) const {
  Rows rows = rows_;
  // Blank rows inside the screen are kept, so screen row r stands at index rows_.size() + r - 1,
  // as keyAsked counts it.
  for (int r = 1; r <= screen.lastTextRow(); ++r) rows.push_back(trimmedText(screen.row(r)));
  return rows;
}

void wrongResult(const Rows& rows, std::size_t row, std::string_view what) {
  std::fprintf(stderr, "wrong result: %.*s\n", static_cast<int>(what.size()), what.data());
  // Shows up to twelve rows before the row and three after; the test keeps the unsigned
  // subtraction from wrapping near the top.
  const std::size_t from = row > 12 ? row - 12 : 0;
  for (std::size_t r = from; r < rows.size() && r <= row + 3; ++r)
    std::fprintf(stderr, "%6zu|%s\n", r, cp437ToUtf8(rows[r]).c_str());
  std::abort();
}

void WaitRecorder::keyAsked(const Screen& screen) {
  const int column = screen.cursorColumn();
  int row = screen.cursorRow();
  // While a line is typed, every key but Enter may leave the screen showing
  // what was typed: a key just echoed before the cursor, a Backspace, a key
  // the line ignores. The program's own waits come after Enter, or after a
  // key that was taken without echo.
  bool typing = last_.has_value() && (last_->extended || last_->code != EnterKey);
  // A printable key or Tab still counts as typing only if its echo stands right before the cursor;
  // otherwise the program took it unseen and this request is a wait of its own.
  if (typing && !last_->extended && (last_->code >= ' ' || last_->code == TabKey) && last_->code != 127) {
    const std::uint8_t echo = last_->code == TabKey ? ' ' : last_->code;
    const bool hasBefore = column > 1 || row > 1;
    // At column 1 the echo is looked for in the last cell of the row above, where a full row would
    // have left it.
    const std::uint8_t before =
        column > 1 ? screen.cell(column - 1, row).ch : row > 1 ? screen.cell(ScreenColumns, row - 1).ch : 0;
    typing = hasBefore && before == echo;
  }
  if (typing) return;
  while (row > 1 && trimmedText(screen.row(row)).empty()) --row;
  // With 3 rows gone and the text on screen row 5, the wait is at index 7. Repeated requests on
  // the same row are noted once.
  const std::size_t wait = rowsGone_ + static_cast<std::size_t>(row - 1);
  if (waits_.empty() || waits_.back() != wait) waits_.push_back(wait);
}

void WaitRecorder::keyDelivered(const KeyEvent& event) {
  if (event.status == KeyStatus::Ready) last_ = event.key;
}

// Waits past the last row are skipped. Waits 4, 7, 4 with the text on row 4 alone give a single 4.
std::vector<std::size_t> waitsOn(const Transcript& transcript, std::string_view text) {
  std::vector<std::size_t> found;
  for (const std::size_t row : transcript.waits)
    if (row < transcript.rows.size() && transcript.rows[row] == text &&
        (found.empty() || found.back() != row))
      found.push_back(row);
  return found;
}

// Row below is itself left out, and below may be at most rows.size(). For rows "a", "b", "", "c"
// and below 3 the block is [0, 2); with no text above it is [0, 0).
Block blockAbove(const Rows& rows, std::size_t below) {
  std::size_t end = below;
  while (end > 0 && isBlank(rows[end - 1])) --end;
  std::size_t first = end;
  while (first > 0 && !isBlank(rows[first - 1])) --first;
  return {first, end};
}

std::string unwrapped(const Rows& rows, Block block) {
  std::string text;
  for (std::size_t r = block.first; r < block.end; ++r) {
    text += rows[r];
    // Rows have lost their trailing blanks, so each but the last is filled up to the full width
    // again; a longer row would make the subtraction wrap.
    if (r + 1 < block.end) text.append(ScreenColumns - rows[r].size(), ' ');
  }
  return text;
}

// "-45 rows" gives -45 with chars 3, and a lone minus gives nothing and leaves chars alone. The
// digit limit also keeps value from overflowing; decimal() refuses a longer run because chars then
// falls short of the text.
std::optional<std::int64_t> leadingDecimal(std::string_view text, std::size_t& chars) {
  std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
  const std::size_t digits = at;
  std::int64_t value = 0;
  // Eleven digits are past any 32-bit value; more could not be told apart.
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - digits < 12)
    value = value * 10 + (text[at++] - '0');
  if (at == digits) return std::nullopt;
  chars = at;
  return digits == 1 ? -value : value;
}

std::optional<std::int64_t> decimal(std::string_view text) {
  std::size_t chars = 0;
  const auto value = leadingDecimal(text, chars);
  if (!value || chars != text.size()) return std::nullopt;
  return value;
}

// The result is a view into row, so row must outlive it.
std::optional<std::string_view> firstTypedWord(std::string_view row, std::string_view prompt) {
  if (row.substr(0, prompt.size()) != prompt) return std::nullopt;
  std::size_t first = prompt.size();
  while (first < row.size() && row[first] == ' ') ++first;
  if (first == row.size()) return std::nullopt;
  const std::size_t end = row.find(' ', first);
  // A word touching the right edge may go on in the next row, so it is not taken as whole.
  if (end == std::string_view::npos && row.size() == ScreenColumns) return std::nullopt;
  return row.substr(first, end == std::string_view::npos ? row.size() - first : end - first);
}

std::optional<std::int64_t> typedNumberAbove(const Transcript& transcript, std::size_t row,
                                             std::string_view prompt) {
  // Rows carry no trailing blanks, so a prompt with nothing typed after it matches only without
  // its own.
  const std::string_view promptText = prompt.substr(0, prompt.find_last_not_of(' ') + 1);
  for (std::size_t r = std::min(row, transcript.rows.size()); r-- > 0;) {
    if (!transcript.rows[r].starts_with(promptText)) continue;
    // Not waited on: the number came from a line typed before (nothing stands
    // after this prompt), or this row is a typed copy of the prompt.
    bool waited = false;
    for (const std::size_t wait : transcript.waits) waited = waited || wait == r;
    if (!waited) return std::nullopt;
    const auto word = firstTypedWord(transcript.rows[r], prompt);
    return word ? plainNatural(*word) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace numeri::fuzz
