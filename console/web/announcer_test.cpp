/*
 * Plays a program's writing on a Screen and checks the text an Announcer gives at each wait. Heard
 * joins the pieces: rows that leave the screen reach DialogueLines through the RowSink callback,
 * and wait() and answer() pass it the screen itself. DialogueLines feeds the announcer, whose
 * take() hands over the text gathered since the last one. The last test leaves the screen out and
 * feeds announcers directly, whole lines against the same lines in parts.
 */
#include "announcer.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogue_lines.h"
#include "scripted_console.h"

namespace numeri {
namespace {

using testing::toCp437;

// A screen said through the dialogue's lines to an announcer.
class Heard : public RowSink {
 public:
  Heard() { screen.setRowSink(this); }
  // The members are destroyed after this body, announcer first and screen last, so the sink is
  // removed while the lines and the announcer it calls are still alive.
  ~Heard() { screen.setRowSink(nullptr); }
  void rowLeftScreen(const Row& row, int length) override {
    lines.rowLeftScreen(row, length, announcer);
  }

  // What the live region says at a wait.
  std::string wait() {
    lines.atWait(screen, announcer);
    return announcer.take();
  }
  // The program hands the spoken form of what it has just written.
  void answer(std::string_view spoken) {
    // The rows written so far must reach the announcer before the spoken form that stands for
    // them: handed over later, they would be said as well as the answer.
    lines.atWait(screen, announcer);
    announcer.answer(spoken);
  }
  void write(std::string_view utf8) { screen.writeText(toCp437(utf8)); }
  void writeLine(std::string_view utf8) {
    write(utf8);
    screen.newLine();
  }

  Screen screen;
  DialogueLines lines;
  Announcer announcer;
};

TEST(Announcer, SaysThePromptThenEachKeyEchoedAndNothingWhenNothingChanged) {
  Heard heard;
  heard.write("Che numero? (max=2147483647) ");
  EXPECT_EQ(heard.wait(), "Che numero? massimo 2147483647");
  EXPECT_EQ(heard.wait(), "");
  heard.write("3");
  EXPECT_EQ(heard.wait(), "3");
  heard.write("6");
  EXPECT_EQ(heard.wait(), "6");
  // The prompt fills columns 1 to 29, so the 3 is at column 30 and the 6 at 31. A program erases a
  // key by going back, writing a blank over it and going back again; the second move leaves the
  // cursor just after the 3.
  heard.screen.moveCursor(31, 1);
  heard.write(" ");
  heard.screen.moveCursor(31, 1);
  EXPECT_EQ(heard.wait(), "cancellato 6");
}

TEST(Announcer, AnAnswerStandsForItsRowsAndTheQuestionAfterItIsSaid) {
  Heard heard;
  heard.write("Che numero? (max=2147483647) ");
  heard.wait();
  heard.write("360");
  heard.wait();
  heard.screen.newLine();
  heard.screen.clear();
  heard.screen.moveCursor(1, 10);
  heard.write("360 = 2");
  // The exponent goes on row 9, above the blank that "360 = 2" leaves at column 8 of row 10. Read
  // row by row, the 3 would come before the number it belongs to, which is why the answer brings
  // its own spoken form.
  heard.screen.moveCursor(8, 9);
  heard.write("3");
  heard.screen.moveCursor(9, 10);
  heard.write("*3 *5");
  heard.answer("360 = 2 alla terza per 3 al quadrato per 5");
  heard.screen.newLine();
  heard.screen.newLine();
  heard.writeLine("Ancora? (s/n) ");
  EXPECT_EQ(heard.wait(), "360 = 2 alla terza per 3 al quadrato per 5\nAncora? s o n");
}

TEST(Announcer, TheProgramsReadingOfAKeyStaysBesideAnAnswer) {
  Heard heard;
  heard.write("Il numero che hai pensato è maggiore di 36? (S/N) ");
  EXPECT_EQ(heard.wait(), "Il numero che hai pensato è maggiore di 36? S o N");
  // This ends the row of a question already said, so only "Sì" is new. The answer replaces the row
  // written after it, whose text is the same and must be heard once.
  heard.writeLine("Sì");
  heard.screen.newLine();
  heard.writeLine("Avevi pensato il numero 37");
  heard.answer("Avevi pensato il numero 37");
  heard.screen.newLine();
  heard.write("Ancora? (s/n) ");
  EXPECT_EQ(heard.wait(), "Sì\nAvevi pensato il numero 37\nAncora? s o n");
}

TEST(Announcer, LongOutputIsCutToItsFirstAndLastLine) {
  Heard heard;
  for (int i = 1; i <= 100; ++i) heard.writeLine("riga " + std::to_string(i));
  heard.write("^C");
  // Of the 100 finished rows the first and the last are said, which leaves 98 to count; "^C" is
  // still an open line and is said apart from them.
  EXPECT_EQ(heard.wait(), "riga 1\naltre 98 righe, nel testo\nriga 100\n^C");
  // A screen's worth is said whole, and a frame's own rows are nothing to say.
  heard.screen.clear();
  heard.writeLine("╔══╗");
  for (int i = 1; i <= 23; ++i) heard.writeLine("║ " + std::to_string(i) + " ║");
  heard.write("╚══╝");
  std::string expected;
  // The lines are joined by line breaks with none after the last, as take() gives them.
  for (int i = 1; i <= 23; ++i) expected += std::to_string(i) + (i < 23 ? "\n" : "");
  EXPECT_EQ(heard.wait(), expected);
}

TEST(Announcer, AnAnswerAfterLongOutputLeavesNoneOfIt) {
  Heard heard;
  heard.write("Quante cifre decimali? ");
  heard.wait();
  heard.writeLine("100000");
  // 1250 rows of 80 digits make the 100000 asked for. Nearly all of them scroll away before the
  // answer comes, so it must also replace rows no longer on the screen, and their count.
  for (int i = 1; i <= 1250; ++i) heard.write(std::string(80, '1'));
  heard.answer("sviluppo di 1/9 con 100000 cifre: 0,111111…, le cifre sono nel testo");
  heard.screen.newLine();
  heard.write("Ancora? (s/n) ");
  EXPECT_EQ(heard.wait(),
            "100000\nsviluppo di 1/9 con 100000 cifre: 0,111111…, le cifre sono nel testo\n"
            "Ancora? s o n");
}

TEST(Announcer, ALineGivenWholeIsSaidAsItsTextAndItsEnd) {
  // Each case: what comes before the line, then what is said at the wait.
  using Step = void (*)(LineListener&, Announcer&);
  const struct {
    const char* name;
    Step before;
  } cases[] = {
      {"nothing", [](LineListener&, Announcer&) {}},
      {"an open line", [](LineListener& out, Announcer&) { out.addText("Che numero? "); }},
      {"an open line said", [](LineListener& out, Announcer& said) {
         out.addText("Che numero? ");
         said.take();
       }},
      {"an open line said and erased", [](LineListener& out, Announcer& said) {
         out.addText("36");
         said.take();
         out.eraseText(2);
       }},
      {"a screen's worth of lines", [](LineListener& out, Announcer&) {
         for (int i = 0; i < Announcer::MostLines + 3; ++i) {
           out.addText("riga");
           out.endLine();
         }
       }},
  };
  for (const auto& c : cases) {
    Announcer whole;
    Announcer inParts;
    // An Announcer is also the LineListener it is fed through, so each one is passed twice. Both
    // get the same history before the lines that are compared.
    c.before(whole, whole);
    c.before(inParts, inParts);
    // A line with text, one of frame characters alone and one of blanks: the last two have nothing
    // to say, and both ways must agree on that too. The lines add up in one announcer, so a
    // difference left by one can show in the next.
    for (const char* line : {"360 = 2 *3 *5", "\xC9\xCD\xBB", "  "}) {
      whole.addLine(line);
      inParts.addText(line);
      inParts.endLine();
    }
    EXPECT_EQ(whole.take(), inParts.take()) << c.name;
  }
}

}  // namespace
}  // namespace numeri
