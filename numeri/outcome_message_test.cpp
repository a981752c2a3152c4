/*
 * Checks the text that the menu shows for each kind of outcome, and how it is cut into rows. The
 * first test goes through a table of outcomes with short messages; the other two take long error
 * lines, one with blanks to break at and one without. The messages come back in CP437, so joined()
 * converts them to UTF-8 before they are compared with accented text.
 */
#include "outcome_message.h"

#include <csignal>
#include <gtest/gtest.h>

#include "cp437.h"

namespace numeri {
namespace {

// No rows give an empty string, which is what the table expects for a normal end and for the break
// key.
std::string joined(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += (text.empty() ? "" : "|") + cp437ToUtf8(row);
  return text;
}

TEST(OutcomeMessage, SaysWhyAProgramDidNotRunOrStopped) {
  using Kind = ProgramOutcome::Kind;
  // Signal 40 appears twice on purpose. As an exit status, 128 + 40 = 168 is read as a signal only
  // if 40 is among the known termination signals, and it is not, so the plain status is told. With
  // Killed the signal is certain, so it is named by number. In the error line a tab becomes a
  // blank, and a character with no CP437 glyph becomes a question mark.
  const struct {
    ProgramOutcome outcome;
    std::string expected;  // UTF-8, rows joined by |
  } cases[] = {
      {{Kind::Exited, 0}, ""},
      {{Kind::Exited, 255, "ignorato"}, ""},
      {{Kind::Exited, 3}, "Il programma treenne è terminato con un errore (stato 3)."},
      {{Kind::Exited, 1, "treenne: è così\tpoi 😀"}, "treenne: è così poi ?"},
      // Nothing to show in the error line: the status is told instead.
      {{Kind::Exited, 9, " \t\x01\x80\xC3"}, "Il programma treenne è terminato con un errore (stato 9)."},
      // The suite's programs exit with 128 + the signal that ended them.
      {{Kind::Exited, 128 + SIGTERM}, "Il programma treenne è stato interrotto dal segnale SIGTERM."},
      {{Kind::Exited, 128 + SIGUSR1}, "Il programma treenne è stato interrotto dal segnale SIGUSR1."},
      {{Kind::Exited, 128 + 40}, "Il programma treenne è terminato con un errore (stato 168)."},
      {{Kind::Killed, SIGSEGV}, "Il programma treenne è stato interrotto dal segnale SIGSEGV."},
      {{Kind::Killed, SIGKILL}, "Il programma treenne è stato interrotto dal segnale SIGKILL."},
      {{Kind::Killed, 40}, "Il programma treenne è stato interrotto dal segnale numero 40."},
      {{Kind::Missing}, "Il programma treenne non si trova nella cartella di numeri."},
      {{Kind::NotStarted}, "Il programma treenne non si può avviare."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(joined(outcomeMessage("treenne", c.outcome)), c.expected) << c.expected;
}

TEST(OutcomeMessage, ALongErrorLineIsWrappedAtBlanksOverTheRowsItNeeds) {
  const std::string folders = "/home/studente/una/cartella/piuttosto/lunga/numeri/bin, "
                              "/usr/local/share/numeri, /home/studente/share/numeri";
  const ProgramOutcome outcome{
      ProgramOutcome::Kind::Exited, 1,
      "fattori: Non trovo il file numprimi.fil con la tabella dei numeri primi; l'ho "
      "cercato in: " + folders + "."};
  const auto rows = outcomeMessage("fattori", outcome);
  ASSERT_EQ(rows.size(), 3u);
  // This row has 77 characters. The blank after it is the last one at which a row of 78 can break,
  // as the next word would not fit.
  EXPECT_EQ(rows[0], "fattori: Non trovo il file numprimi.fil con la tabella dei numeri primi; l'ho");
  EXPECT_EQ(rows[1], "cercato in: /home/studente/una/cartella/piuttosto/lunga/numeri/bin,");
  EXPECT_EQ(rows[2], "/usr/local/share/numeri, /home/studente/share/numeri.");
}

TEST(OutcomeMessage, AWordLongerThanARowIsBrokenAndRowsBeyondTheLastAreLeftOut) {
  const ProgramOutcome outcome{ProgramOutcome::Kind::Exited, 1, std::string(400, 'x')};
  const auto rows = outcomeMessage("fattori", outcome);
  // Four rows of 78 hold 312 of the 400 characters; the other 88 are dropped without any mark.
  ASSERT_EQ(rows.size(), OutcomeLines);
  for (const std::string& row : rows) EXPECT_EQ(row, std::string(OutcomeWidth, 'x'));
}

}  // namespace
}  // namespace numeri
