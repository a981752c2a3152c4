/*
 * Checks spokenLine on rows as the programs show them. The cases are written in UTF-8 and turned
 * into CP437 first, since spokenLine reads one byte as one character.
 */
#include "spoken_line.h"

#include <gtest/gtest.h>

#include "scripted_console.h"

namespace numeri {
namespace {

using testing::toCp437;

struct Case {
  const char* screen;  // UTF-8, as the row reads
  const char* spoken;
};

TEST(SpokenLine, PutsMarksInWordsAndDropsTheLayout) {
  // The 26 decimals are over the limit of 16 digits, so 12 are kept and an ellipsis follows;
  // numbers of 10 digits stay whole. The blank in "numero ?" goes because a question mark closes
  // the phrase, and (S/N) keeps its capitals.
  const Case cases[] = {
      {"Che numero? (max=2147483647) ", "Che numero? massimo 2147483647"},
      {"Quale numero ? (max=2147483647) ", "Quale numero? massimo 2147483647"},
      {"Da che numero iniziamo? (max 7 cifre) ", "Da che numero iniziamo? massimo 7 cifre"},
      {"Ancora? (s/n) ", "Ancora? s o n"},
      {"Il numero che hai pensato è maggiore di 50? (S/N) Sì",
       "Il numero che hai pensato è maggiore di 50? S o N Sì"},
      {"15 = 4²-1²", "15 = 4 al quadrato-1 al quadrato"},
      {"║          1   fattori     La scomposizione di un numero in fattori primi      ║",
       "1 fattori La scomposizione di un numero in fattori primi"},
      {"╔════════╗", ""},
      {"                Premi un tasto per cancellare i multipli di 2",
       "Premi un tasto per cancellare i multipli di 2"},
      {"0,14285714285714285714285714", "0,142857142857…"},
      {"1073741824 = 2147483648", "1073741824 = 2147483648"},
      // A bound left open, as a long typed line may cut it: what there is.
      {"Che numero? (max=21", "Che numero? massimo 21"},
  };
  for (const Case& c : cases) EXPECT_EQ(spokenLine(toCp437(c.screen)), c.spoken) << c.screen;
}

}  // namespace
}  // namespace numeri
