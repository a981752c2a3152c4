#include "outcome_message.h"

#include <gtest/gtest.h>

#include "cp437.h"

namespace numeri {
namespace {

TEST(OutcomeMessage, SaysWhyAProgramDidNotRunOrStopped) {
  using Kind = ProgramOutcome::Kind;
  const struct {
    ProgramOutcome outcome;
    std::string expected;  // UTF-8
  } cases[] = {
      {{Kind::Exited, 0}, ""},
      {{Kind::Exited, 255, "ignorato"}, ""},
      {{Kind::Exited, 3}, "Il programma treenne è terminato con un errore (stato 3)."},
      {{Kind::Exited, 1, "treenne: è così\tpoi 😀"}, "treenne: è così poi ?"},
      {{Kind::Killed, 11}, "Il programma treenne si è interrotto per un errore (segnale 11)."},
      {{Kind::Missing}, "Il programma treenne non si trova nella cartella di numeri."},
      {{Kind::NotStarted}, "Il programma treenne non si può avviare."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cp437ToUtf8(outcomeMessage("treenne", c.outcome)), c.expected) << c.expected;
}

TEST(OutcomeMessage, ALongErrorLineIsCutToTheInsideOfTheFrame) {
  const ProgramOutcome outcome{ProgramOutcome::Kind::Exited, 1, std::string(100, 'x') + "è"};
  EXPECT_EQ(outcomeMessage("fattori", outcome), std::string(78, 'x'));
}

}  // namespace
}  // namespace numeri
