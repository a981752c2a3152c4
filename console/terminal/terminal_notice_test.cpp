/*
 * Checks the notices through the two public functions: exact lines where the text fits, rejoined
 * text where it wraps, and single lines where words are cut or an apostrophe widens them. The
 * expected texts include the needed size, so they hold only for a screen of 80 by 25.
 */
#include "terminal_notice.h"

#include <gtest/gtest.h>

namespace numeri {
namespace {

// Counts on its own rather than through the code under test, so that a wrong width there shows up
// here.
int characters(const std::string& utf8) {
  int count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// Undoes the wrapping by putting one space between lines; this gives the text back only when no
// word was cut.
std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += (all.empty() ? "" : " ") + line;
  return all;
}

TEST(SizeNotice, SaysTheSizeAndWhatIsNeeded) {
  EXPECT_EQ(sizeNotice(80, 24, Charset::Utf8),
            (std::vector<std::string>{
                "La finestra è troppo piccola: 80 colonne per 24 righe.",
                "Ingrandisci la finestra ad almeno 80 colonne e 25 righe per continuare."}));
}

TEST(SizeNotice, TellsThatAWindowShowsOnlyPartOfTheScreen) {
  EXPECT_EQ(joined(windowNotice(80, 24, Charset::Utf8)),
            "La finestra è troppo piccola: 80 colonne per 24 righe. Vedrai solo una parte dello "
            "schermo, intorno al cursore: ingrandisci la finestra ad almeno 80 colonne e 25 righe "
            "per vederlo tutto.");
}

TEST(SizeNotice, WrapsAtWordsToANarrowWindow) {
  const auto lines = sizeNotice(20, 24, Charset::Utf8);
  for (const auto& line : lines) EXPECT_LE(characters(line), 20) << line;
  EXPECT_EQ(joined(lines),
            "La finestra è troppo piccola: 20 colonne per 24 righe. "
            "Ingrandisci la finestra ad almeno 80 colonne e 25 righe per continuare.");
}

TEST(SizeNotice, CutsWordsWiderThanTheWindowAndStopsAtTheLastRow) {
  const auto lines = sizeNotice(4, 3, Charset::Utf8);
  // Four columns cut "finestra" into two full lines after "La", and the third row ends the notice.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "La");
  EXPECT_EQ(lines[1], "fine");
  EXPECT_EQ(lines[2], "stra");
  std::string letters;
  // With one column each character has its own line and the spaces vanish; 200 rows leave room for
  // far more than the part compared.
  for (const auto& line : sizeNotice(1, 200, Charset::Utf8)) {
    EXPECT_EQ(characters(line), 1);
    letters += line;
  }
  // The 12 is in bytes: ten ASCII letters and the two bytes of "è".
  EXPECT_EQ(letters.substr(0, 12), "Lafinestraè");
  EXPECT_TRUE(sizeNotice(0, 0, Charset::Utf8).empty());
}

TEST(SizeNotice, WritesAnAccentedVowelTheSetLacksWithAnApostrophe) {
  EXPECT_EQ(sizeNotice(80, 24, Charset::Latin1)[0], "La finestra è troppo piccola: 80 colonne per 24 righe.");
  EXPECT_EQ(sizeNotice(80, 24, Charset::Ascii)[0], "La finestra e' troppo piccola: 80 colonne per 24 righe.");
  // The wrap counts the apostrophe: "La finestra è" fills 13 columns.
  EXPECT_EQ(sizeNotice(13, 24, Charset::Utf8)[0], "La finestra è");
  // With the apostrophe "La finestra e'" would take 14 columns, one too many, so "e'" starts the
  // next line.
  EXPECT_EQ(sizeNotice(13, 24, Charset::Ascii)[0], "La finestra");
  EXPECT_EQ(sizeNotice(13, 24, Charset::Ascii)[1], "e' troppo");
}

}  // namespace
}  // namespace numeri
