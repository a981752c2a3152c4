// What the page's live region says of a dialogue: its lines through the
// announcer, with each answer's spoken form in place of the rows the answer
// took. The web device feeds it at each wait, each row leaving the screen,
// each answer and each screen replaced; it draws nothing and waits for
// nothing, so program tests hear the programs natively too.
#pragma once

#include <string>

#include "announcer.h"
#include "answer.h"
#include "dialogue_lines.h"
#include "screen.h"

namespace numeri {

class DialogueVoice {
 public:
  void rowLeftScreen(const RowText& row) {
    // Most rows of a long output: counted and kept as the last line, in a
    // few steps rather than the general path's calls.
    if (announcer_.onlyCounts() && lines_.leavesAsLine(row)) {
      announcer_.countLine(row.text());
      lines_.passRow();
      return;
    }
    lines_.rowLeftScreen(row, announcer_);
  }
  // The program waits for a key: what to say now, "" for nothing.
  std::string atWait(const Screen& screen);
  // The program has just written this answer on the screen.
  void answer(const Screen& screen, const Answer& answer);
  // The screen is done with (its program ends, or another takes its place):
  // what is left to say of it. The next screen is said afresh.
  std::string screenDone(const Screen& screen);
  // A screen comes back after another: said afresh.
  void screenBack() { lines_.forget(); }

 private:
  DialogueLines lines_;
  Announcer announcer_;
  std::string spoken_;
};

}  // namespace numeri
