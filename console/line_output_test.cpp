#include "line_output.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "cp437.h"

namespace numeri {
namespace {

TEST(LineOutput, MarksFollowTheLocale) {
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(localeSymbols().arrow, "->");
  setenv("LC_ALL", "C.UTF-8", 1);
  EXPECT_EQ(localeSymbols().arrow, "→");
  unsetenv("LC_ALL");
  std::setlocale(LC_CTYPE, "C");
}

TEST(LineOutput, ExponentsRaisedOrAfterACaret) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* file = open_memstream(&text, &size);
  LineOutput unicode("p", UnicodeSymbols, file, file);
  unicode.writeNumber(2);
  unicode.writeExponent(1234567890);
  unicode.endLine();
  LineOutput ascii("p", AsciiSymbols, file, file);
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
  LineOutput out("p", AsciiSymbols, full, stderr);
  out.writeText("360 = 2^3 * 3^2 * 5");
  EXPECT_THROW(out.endLine(), OutputFailed);
  std::fclose(full);
}

TEST(LineOutput, ARefusalGoesToStandardErrorAndSetsTheStatus) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* err = open_memstream(&text, &size);
  LineOutput out("divisori", UnicodeSymbols, stdout, err);
  EXPECT_EQ(out.status(), 0);
  out.refuse("a\tb\x7f", "è"_cp);
  EXPECT_EQ(out.status(), 1);
  std::fclose(err);
  EXPECT_EQ(std::string(text, size), "divisori: a?b?: è\n");
  std::free(text);
}

}  // namespace
}  // namespace numeri
