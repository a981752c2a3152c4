/*
 * Feeds a HeadlessDevice from one pipe, lets a test body talk to it through a Console and compares
 * the transcript read from a second pipe. transcript() does this on a single thread: input in,
 * body, finish, then the output is read back. The last two tests lay their own pipes, one to see
 * what input is left unread, the other to close the reading end beforehand.
 */
#include "headless_device.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "break_key.h"
#include "console.h"
#include "text_io.h"

namespace numeri {
namespace {

// Runs body on a HeadlessDevice fed with input; returns the transcript.
template <class Body>
std::string transcript(const std::string& input, Body body, bool* broke = nullptr) {
  int in[2], out[2];
  EXPECT_EQ(::pipe(in), 0);
  EXPECT_EQ(::pipe(out), 0);
  // No one reads the output while the body runs, so the input has to fit in the pipe's default
  // capacity and the output in the megabyte asked for below: a write to a full pipe would block
  // the test for good.
  EXPECT_EQ(::write(in[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  ::close(in[1]);
  ::fcntl(out[1], F_SETPIPE_SZ, 1 << 20);
  clearBreak();
  {
    HeadlessDevice device(in[0], out[1]);
    Console console(device);
    bool interrupted = false;
    try {
      body(console);
    } catch (const BreakKey&) {
      console.writeBreakMark();
      interrupted = true;
    }
    console.finish();
    if (broke) *broke = interrupted;
  }
  clearBreak();
  ::close(in[0]);
  ::close(out[1]);
  std::string text;
  char buffer[4096];
  // Ends at the 0 that read() gives once the closed pipe is drained; with out[1] still open it
  // would wait forever.
  for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  ::close(out[0]);
  return text;
}

TEST(HeadlessDevice, TranscriptHoldsScrolledAndClearedRowsThenTheFinalScreen) {
  const std::string text = transcript("", [](Console& c) {
    c.writeText("cancellata");
    c.clearScreen();
    // 26 numbers and the last text make 27 rows, enough for the first ones to scroll off.
    for (int i = 1; i <= 26; ++i) {
      writeNumber(c, i);
      c.writeLine();
    }
    c.writeText("fine   ");
  });
  std::string expected = "cancellata\n";
  for (int i = 1; i <= 26; ++i) expected += std::to_string(i) + "\n";
  expected += "fine\n";
  EXPECT_EQ(text, expected);
}

TEST(HeadlessDevice, KeysAreUtf8BytesWithLineEndsAsEnter) {
  std::vector<std::string> lines;
  bool broke = false;
  // The two bytes of è are read as the single CP437 byte 0x8a; \r\n counts as one Enter, or the
  // second line would be empty; 0xff, which no UTF-8 sequence contains, is dropped. The literal is
  // split because \xff7 would be one escape.
  const std::string text = transcript("12 è\r\n\xff" "7\rx\n", [&](Console& c) {
    for (int i = 0; i < 3; ++i) lines.emplace_back(c.readLine());
  }, &broke);
  EXPECT_FALSE(broke);
  EXPECT_EQ(lines, (std::vector<std::string>{"12 \x8a", "7", "x"}));
  EXPECT_EQ(text, "12 è\n7\nx\n");
}

TEST(HeadlessDevice, AnAsciiKeyEndsASequenceInProgress) {
  // The lead byte of è, a, then the byte that would have finished è.
  std::string line;
  transcript("\xc3" "a\xa8" "b\n", [&](Console& c) { line = c.readLine(); });
  EXPECT_EQ(line, "ab");
}

TEST(HeadlessDevice, EndOfInputWhileWaitingIsTheBreakKey) {
  bool broke = false;
  const std::string text = transcript("5", [](Console& c) {
    c.writeText("Che numero? ");
    readNumber(c);
  }, &broke);
  EXPECT_TRUE(broke);
  EXPECT_EQ(text, "Che numero? 5^C\n");
}

TEST(HeadlessDevice, KeyWaitingAtEndOfInputDoesNotLoopForever) {
  bool broke = false;
  transcript("", [](Console& c) {
    // keyWaiting() itself has to throw at the end of input: a plain false would keep this loop
    // turning.
    while (!c.keyWaiting()) {
    }
  }, &broke);
  EXPECT_TRUE(broke);
}

TEST(HeadlessDevice, Byte3IsTheBreakKey) {
  bool broke = false;
  const std::string text = transcript("ab\x03" "cd\n", [](Console& c) { c.readLine(); }, &broke);
  EXPECT_TRUE(broke);
  EXPECT_EQ(text, "ab^C\n");
}

std::string readAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  return text;
}

// The launcher's case: a child reads the same input and writes the same
// transcript while the device is lent.
TEST(HeadlessDevice, KeyByKeyLeavesTheRestOfTheInputAndLendingWritesTheScreen) {
  int in[2], out[2];
  ASSERT_EQ(::pipe(in), 0);
  ASSERT_EQ(::pipe(out), 0);
  const std::string input = "1è\n12\nn\n";
  ASSERT_EQ(::write(in[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  ::close(in[1]);
  {
    HeadlessDevice device(in[0], out[1], InputReading::KeyByKey);
    Console console(device);
    console.writeText("menu");
    EXPECT_EQ(console.readKey(), '1');
    EXPECT_EQ(console.readKey(), 0x8a);
    console.lendTerminal();
    // Stands for the child's write. Lending has already put "menu" in the pipe, so it comes first;
    // finish() writes the screen again after the reclaim, hence the second "menu".
    EXPECT_EQ(::write(out[1], "figlio\n", 7), 7);
    console.reclaimTerminal();
    console.finish();
  }
  ::close(out[1]);
  EXPECT_EQ(readAll(in[0]), "\n12\nn\n");
  EXPECT_EQ(readAll(out[0]), "menu\nfiglio\nmenu\n");
  ::close(in[0]);
  ::close(out[0]);
}

TEST(HeadlessDevice, AClosedTranscriptStopsTheProgramLikeTheBreakKey) {
  // As in the programs, a closed pipe is reported by write(), not by a signal.
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  ::close(out[0]);
  int in[2];
  // in[1] stays open until the end, so the input never ends and the break has to come from the
  // failed output.
  ASSERT_EQ(::pipe(in), 0);
  clearBreak();
  long rowsWritten = 0;
  {
    HeadlessDevice device(in[0], out[1]);
    Console console(device);
    try {
      // Long output that no one reads: it must end, not run to its end.
      for (; rowsWritten < 1000000; ++rowsWritten) {
        console.writeText("una riga del resoconto");
        console.writeLine();
      }
    } catch (const BreakKey&) {
      console.writeBreakMark();
    }
    console.finish();
    EXPECT_TRUE(device.outputFailed());
  }
  clearBreak();
  EXPECT_LT(rowsWritten, 10000);
  ::close(out[1]);
  ::close(in[0]);
  ::close(in[1]);
  std::signal(SIGPIPE, previous);
}

}  // namespace
}  // namespace numeri
