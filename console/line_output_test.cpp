#include "line_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>

#include "cp437.h"
#include "line_capture.h"

namespace numeri {
namespace {

using testing::MemoryFile;

TEST(LineOutput, TheMarksOnlyWhereTheSetHasThemAll) {
  EXPECT_EQ(symbolsFor(Charset::Utf8).arrow, "→");
  // Latin-1 has ² and ·, but no − and no →.
  EXPECT_EQ(symbolsFor(Charset::Latin1).arrow, "->");
  EXPECT_EQ(symbolsFor(Charset::Ascii).minus, "-");
}

TEST(LineOutput, ExampleLinesWithTheMarksOfTheSet) {
  const std::string_view example = "360 = 2³ · 3² · 5, 2¹⁰, 15 = 4² − 1², 6 → 3, è";
  EXPECT_EQ(withSymbols(example, symbolsFor(Charset::Utf8)), example);
  EXPECT_EQ(withSymbols(example, symbolsFor(Charset::Ascii)),
            "360 = 2^3 * 3^2 * 5, 2^10, 15 = 4^2 - 1^2, 6 -> 3, è");
}

TEST(LineOutput, ExponentsRaisedOrAfterACaret) {
  MemoryFile file;
  LineOutput unicode("p", Charset::Utf8, file.fd(), file.fd());
  unicode.writeNumber(2);
  unicode.writeExponent(1234567890);
  unicode.endLine();
  LineOutput ascii("p", Charset::Ascii, file.fd(), file.fd());
  ascii.writeNumber(-2147483648LL);
  ascii.writeExponent(30);
  ascii.endLine();
  EXPECT_EQ(file.text(), "2¹²³⁴⁵⁶⁷⁸⁹⁰\n-2147483648^30\n");
}

TEST(LineOutput, AFullOutputThrowsAtTheLineEnd) {
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  LineOutput out("p", Charset::Ascii, full, STDERR_FILENO);
  out.writeText("360 = 2^3 * 3^2 * 5");
  EXPECT_THROW(out.endLine(), OutputFailed);
  ::close(full);
}

// A long line (millions of digits, as sviluppo writes) into a pipe left
// non-blocking, whose reader comes late: all of it arrives, in order.
TEST(LineOutput, ANonBlockingPipeThatFillsLosesNothing) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
  std::string got;
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    char block[8192];
    for (ssize_t n; (n = ::read(ends[0], block, sizeof block)) > 0;)
      got.append(block, static_cast<std::size_t>(n));
  });
  std::string expected = "1/7 = 0,";
  LineOutput out("sviluppo", Charset::Utf8, ends[1], STDERR_FILENO);
  out.writeText("1/7 = 0,");
  for (int i = 0; i < 200'000; ++i) {
    out.writeText("14285");
    expected += "14285";
  }
  out.endLine();
  out.writeText("fine");
  out.endLine();
  ::close(ends[1]);
  reader.join();
  ::close(ends[0]);
  EXPECT_EQ(got, expected + "\nfine\n");
}

TEST(LineOutput, ARefusalGoesToStandardErrorInTheSetAndSetsTheStatus) {
  struct Case {
    Charset charset;
    const char* line;
  };
  // The argument: a tab, DEL, a C1 control (CSI in UTF-8), then "né" in
  // UTF-8, which a Latin-1 locale reads as three letters.
  for (const Case& c : {Case{Charset::Utf8, "divisori: a?b??né: è ²\n"},
                        Case{Charset::Latin1, "divisori: a?b?\xc2?n\xc3\xa9: \xe8 \xb2\n"},
                        Case{Charset::Ascii, "divisori: a?b??n?: e' 2\n"}}) {
    MemoryFile err;
    LineOutput out("divisori", c.charset, STDOUT_FILENO, err.fd());
    EXPECT_EQ(out.status(), 0);
    out.refuse("a\tb\x7f\xc2\x9bn\xc3\xa9", "è ²"_cp);
    EXPECT_EQ(out.status(), 1);
    EXPECT_EQ(err.text(), c.line);
  }
}

}  // namespace
}  // namespace numeri
