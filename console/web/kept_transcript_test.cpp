/*
 * Writes numbered rows into transcripts of a small keep and reads the pieces back as lines. Since
 * each row carries its number, the tests can tell that none is lost, repeated, split or out of
 * order: the beginning, the count of rows left out and the end must add up to the rows written.
 */
#include "kept_transcript.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace numeri {
namespace {

std::string rowText(int row) { return "riga " + std::to_string(row) + "\n"; }

void keep(KeptTranscript& transcript, const std::string& line, std::size_t maxBytes) {
  std::memcpy(transcript.room(maxBytes), line.data(), line.size());
  transcript.keepLine(line.size());
}

// Each line must end with a line break, as kept rows do: the search relies on finding one to move
// on.
std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    lines.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

TEST(KeptTranscript, AShortSessionIsKeptWhole) {
  KeptTranscript transcript(1000);
  for (int row = 1; row <= 4; ++row) keep(transcript, rowText(row), 16);
  EXPECT_EQ(transcript.piece(0), "riga 1\nriga 2\nriga 3\nriga 4\n");
  EXPECT_EQ(transcript.piece(1), "");
  EXPECT_EQ(transcript.piece(2), "");
  EXPECT_EQ(transcript.leftOut(), 0u);
}

// Every row is kept at the beginning, kept at the end or counted, whole and
// in order, and the end finishes with the last row, however long the session.
TEST(KeptTranscript, ALongSessionKeepsItsBeginningAndEndInWholeRows) {
  struct Case {
    std::size_t keep;
    int rows;
    std::size_t room;
  };
  // With 40 bytes and room for 8, rows 1 to 5 take 35 bytes of the beginning, and the 5 left are
  // too few. The end's halves of 20 take two rows each, so rows 98, 99 and 100 remain and 92 are
  // left out.
  for (const Case c : {Case{40, 100, 8}, Case{64, 1000, 16}, Case{1000, 1000000, 241}}) {
    SCOPED_TRACE(c.rows);
    KeptTranscript transcript(c.keep);
    for (int row = 1; row <= c.rows; ++row) keep(transcript, rowText(row), c.room);
    const auto head = linesOf(transcript.piece(0));
    auto end = linesOf(transcript.piece(1));
    for (const auto& line : linesOf(transcript.piece(2))) end.push_back(line);
    EXPECT_LE(transcript.piece(0).size(), c.keep);
    EXPECT_LE(transcript.piece(1).size() + transcript.piece(2).size(), c.keep);
    ASSERT_FALSE(end.empty());
    EXPECT_EQ(head.size() + transcript.leftOut() + end.size(), static_cast<std::size_t>(c.rows));
    for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(head[i] + "\n", rowText(static_cast<int>(i) + 1));
    const int firstOfEnd = c.rows - static_cast<int>(end.size()) + 1;
    for (std::size_t i = 0; i < end.size(); ++i)
      EXPECT_EQ(end[i] + "\n", rowText(firstOfEnd + static_cast<int>(i)));
    // At least half of what the end may keep is kept.
    EXPECT_GE(transcript.piece(1).size() + transcript.piece(2).size() + c.room, c.keep / 2);
  }
}

TEST(KeptTranscript, RowsBeyondAsciiAreKeptOrLeftOutWhole) {
  KeptTranscript transcript(24);
  // "è 30 ═" takes 10 bytes with its line break, so each half of 12 holds one row: rows 1 and 2
  // stay at the beginning, 29 and 30 at the end, and 26 are counted.
  for (int row = 1; row <= 30; ++row) keep(transcript, "è " + std::to_string(row) + " ═\n", 12);
  std::string end(transcript.piece(1));
  end += transcript.piece(2);
  const auto lines = linesOf(end);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "è 30 ═");
  EXPECT_EQ(linesOf(transcript.piece(0)).size() + transcript.leftOut() + lines.size(), 30u);
}

}  // namespace
}  // namespace numeri
