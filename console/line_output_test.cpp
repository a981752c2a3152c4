#include "line_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "cp437.h"

namespace numeri {
namespace {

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
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* file = open_memstream(&text, &size);
  LineOutput unicode("p", Charset::Utf8, file, file);
  unicode.writeNumber(2);
  unicode.writeExponent(1234567890);
  unicode.endLine();
  LineOutput ascii("p", Charset::Ascii, file, file);
  ascii.writeNumber(-2147483648LL);
  ascii.writeExponent(30);
  ascii.endLine();
  std::fclose(file);
  EXPECT_EQ(std::string(text, size), "2¹²³⁴⁵⁶⁷⁸⁹⁰\n-2147483648^30\n");
  std::free(text);
}

TEST(LineOutput, AFullOutputThrowsAtTheLineEnd) {
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  LineOutput out("p", Charset::Ascii, full, stderr);
  out.writeText("360 = 2^3 * 3^2 * 5");
  EXPECT_THROW(out.endLine(), OutputFailed);
  std::fclose(full);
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
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* err = open_memstream(&text, &size);
    LineOutput out("divisori", c.charset, stdout, err);
    EXPECT_EQ(out.status(), 0);
    out.refuse("a\tb\x7f\xc2\x9bn\xc3\xa9", "è ²"_cp);
    EXPECT_EQ(out.status(), 1);
    std::fclose(err);
    EXPECT_EQ(std::string(text, size), c.line);
    std::free(text);
  }
}

}  // namespace
}  // namespace numeri
