/*
 * Plays games from scripted keys and compares the screen, the answer handed to the device and the
 * picture drawn from it with what bisection from 0 to 100 must give. The first key of each game
 * starts it and is no answer; the keys after it are answers until one number is left, and the next
 * goes to the repeat question. Most tests go through expectGame, which compares the whole screen,
 * so a stray or lacking row fails them too.
 */
#include "indovina.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture_reading.h"
#include "scripted_console.h"

namespace numeri {
namespace {

using testing::ScriptedConsole;

// The start shared by all questions; the cases list just what follows it, from the number named to
// the reading of the answer.
const char* const Question = "Il numero che hai pensato è maggiore di ";

// Checks one game on the screen: the first screen, the questions with the
// reading of each answer ("50? (S/N) No"), the number named and the repeat question.
void expectGame(const ScriptedConsole& s, const std::vector<std::string>& questions, int named) {
  std::string screen =
      "Pensa un numero tra 0 e 100, poi premi un tasto:\n"
      "l'elaboratore scoprirà qual è facendoti al più 7 domande.\n"
      "\n";
  for (const std::string& question : questions) screen += Question + question + "\n";
  screen += "\n"
            "Avevi pensato il numero " + std::to_string(named) + "\n"
            "\n"
            "\n"
            "\n"
            "Ancora? (s/n)\n";
  EXPECT_EQ(s.text(), screen);
  EXPECT_EQ(s.cursorRow(), s.screen().lastTextRow());
  // "Ancora? (s/n)" fills 13 columns, so column 15 means that one blank follows it, which the
  // compared text does not show.
  EXPECT_EQ(s.cursorColumn(), 15);
}

// A No keeps the number named and so the larger half, 0 to 50 against 51 to 100. That is why seven
// No lead to 0 while six yes are enough for 100.
TEST(Indovina, FindsTheNumberThatFitsTheAnswers) {
  struct Case {
    const char* name;
    const char* keys;  // the key that starts the game, then the answers
    std::vector<std::string> questions;
    int named;
  };
  // For 37 the ranges after each answer are 0-50, 26-50, 26-38, 33-38, 36-38, 36-37 and 37. After
  // a wrong first yes the range is 51-100, and No to all the rest ends at 51, its lowest number:
  // contradictory answers still name a number.
  const Case cases[] = {
      {"0", "xnnnnnnn",
       {"50? (S/N) No", "25? (S/N) No", "12? (S/N) No", "6? (S/N) No", "3? (S/N) No",
        "1? (S/N) No", "0? (S/N) No"},
       0},
      {"100", "xssssss",
       {"50? (S/N) Sì", "75? (S/N) Sì", "88? (S/N) Sì", "94? (S/N) Sì", "97? (S/N) Sì",
        "99? (S/N) Sì"},
       100},
      {"37, started with s", "snsnssns",
       {"50? (S/N) No", "25? (S/N) Sì", "38? (S/N) No", "32? (S/N) Sì", "35? (S/N) Sì",
        "37? (S/N) No", "36? (S/N) Sì"},
       37},
      {"50", " nsssss",
       {"50? (S/N) No", "25? (S/N) Sì", "38? (S/N) Sì", "44? (S/N) Sì", "47? (S/N) Sì",
        "49? (S/N) Sì"},
       50},
      {"every key but s and S is no", "\nN\n xSs",
       {"50? (S/N) No", "25? (S/N) No", "12? (S/N) No", "6? (S/N) No", "3? (S/N) Sì",
        "5? (S/N) Sì"},
       6},
      {"37 with a wrong first answer", "xsnnnnnn",
       {"50? (S/N) Sì", "75? (S/N) No", "63? (S/N) No", "57? (S/N) No", "54? (S/N) No",
        "52? (S/N) No", "51? (S/N) No"},
       51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedConsole s;
    s.type(c.keys);
    EXPECT_FALSE(s.runProgram<Indovina>());  // the keys run out at the repeat question
    expectGame(s, c.questions, c.named);
  }
}

// Each entry holds the range after its answer: No moves high to the number named, yes moves low to
// one more. The low and high before the questions are the starting range, and number is where both
// meet.
TEST(Indovina, HandsTheDeviceTheIntervalAfterEachAnswer) {
  EXPECT_EQ(testing::answersOf<Indovina>("snsnssns"),
            std::vector<std::string>{
                R"({"program":"indovina","low":0,"high":100,"questions":[)"
                R"({"named":50,"yes":false,"low":0,"high":50},{"named":25,"yes":true,"low":26,"high":50},)"
                R"({"named":38,"yes":false,"low":26,"high":38},{"named":32,"yes":true,"low":33,"high":38},)"
                R"({"named":35,"yes":true,"low":36,"high":38},{"named":37,"yes":false,"low":36,"high":37},)"
                R"({"named":36,"yes":true,"low":37,"high":37}],"number":37})"});
}

// The two Deletes and six n make one start and seven answers. Were a scan code left unread, it
// would come back as the key 'S' and answer a question with yes.
TEST(Indovina, AnExtendedKeyIsOneKey) {
  ScriptedConsole s;
  s.pressExtended(83);  // Delete starts the game: its scan code "S" is no answer
  s.pressExtended(83);  // and as an answer it is one "No"
  s.type("nnnnnn");
  s.runProgram<Indovina>();
  expectGame(s,
             {"50? (S/N) No", "25? (S/N) No", "12? (S/N) No", "6? (S/N) No", "3? (S/N) No",
              "1? (S/N) No", "0? (S/N) No"},
             0);
}

// The first game ends with the range closed on 100; if it were not reset, the second would ask
// nothing and name 100 again. The first screen is cleared between games, so only the second is
// compared.
TEST(Indovina, EachGameStartsAfreshAndTheLastEndsWithNothingMore) {
  ScriptedConsole s;
  s.type("xssssss" "s" "xnnnnnnn" "n");
  EXPECT_TRUE(s.runProgram<Indovina>());
  expectGame(s,
             {"50? (S/N) No", "25? (S/N) No", "12? (S/N) No", "6? (S/N) No", "3? (S/N) No",
              "1? (S/N) No", "0? (S/N) No"},
             0);
}

// With no keys at all the run stops at the start key: two rows of text stand on the screen, and
// the blank row before the first question is not yet written.
TEST(Indovina, WaitsForTheStartKeyWithoutAQuestion) {
  ScriptedConsole s;
  s.runProgram<Indovina>();
  EXPECT_EQ(s.screen().lastTextRow(), 2);
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(s.cursorRow(), 3);
}

// Without accented letters Italian writes an accented vowel as the vowel and
// an apostrophe: "e" alone would read "and", "Si" would not be "yes".
TEST(Indovina, AccentedWordsInEveryCharacterSet) {
  struct Case {
    Charset charset;
    const char* rows;
  };
  // Rows 2 to 4 are the second row of the explanation, the blank one and the first question with
  // its answer, which together hold every accented word before the final result. UTF-8 and Latin-1
  // read back alike.
  const Case cases[] = {
      {Charset::Utf8,
       "l'elaboratore scoprirà qual è facendoti al più 7 domande.\n"
       "\n"
       "Il numero che hai pensato è maggiore di 50? (S/N) Sì\n"},
      {Charset::Latin1,
       "l'elaboratore scoprirà qual è facendoti al più 7 domande.\n"
       "\n"
       "Il numero che hai pensato è maggiore di 50? (S/N) Sì\n"},
      {Charset::Ascii,
       "l'elaboratore scoprira' qual e' facendoti al piu' 7 domande.\n"
       "\n"
       "Il numero che hai pensato e' maggiore di 50? (S/N) Si'\n"},
  };
  for (const Case& c : cases) {
    ScriptedConsole s(c.charset);
    s.type("xs");
    s.runProgram<Indovina>();
    EXPECT_EQ(s.rows(2, 4), c.rows);
  }
}

TEST(Indovina, DrawsTheNumbersStillPossibleAfterEachAnswer) {
  const auto device = testing::recordedAnswers<Indovina>("snsnssns");
  // The picture is indexed below, so the test must stop here if there is none.
  ASSERT_EQ(device.pictures().size(), 1u);
  // The first mark is the starting range and one follows for each answer, so seven questions give
  // eight marks. A range of one number reads "solo 37" instead of "da 37 a 37".
  EXPECT_EQ(testing::markValues(device.pictures()[0]),
            (std::vector<std::string>{"da 0 a 100", "maggiore di 50? No: da 0 a 50",
                                      "maggiore di 25? Sì: da 26 a 50", "maggiore di 38? No: da 26 a 38",
                                      "maggiore di 32? Sì: da 33 a 38", "maggiore di 35? Sì: da 36 a 38",
                                      "maggiore di 37? No: da 36 a 37", "maggiore di 36? Sì: solo 37"}));
  EXPECT_EQ(testing::descriptionOf(device.pictures()[0]),
            "All'inizio il numero è da 0 a 100. «maggiore di 50? No»: resta da 0 a 50. «maggiore di 25? "
            "Sì»: resta da 26 a 50. «maggiore di 38? No»: resta da 26 a 38. «maggiore di 32? Sì»: resta "
            "da 33 a 38. «maggiore di 35? Sì»: resta da 36 a 38. «maggiore di 37? No»: resta da 36 a 37. "
            "«maggiore di 36? Sì»: resta solo 37.");
}

}  // namespace
}  // namespace numeri
