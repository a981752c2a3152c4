#include "dialogue_voice.h"

namespace numeri {

std::string DialogueVoice::atWait(const Screen& screen) {
  lines_.atWait(screen, announcer_);
  return announcer_.take();
}

void DialogueVoice::answer(const Screen& screen, const Answer& answer) {
  // The rows the answer took are said by now: its spoken form stands for them.
  lines_.atWait(screen, announcer_);
  spoken_.clear();
  answer.writeSpoken(spoken_);
  announcer_.answer(spoken_);
}

std::string DialogueVoice::screenDone(const Screen& screen) {
  lines_.finish(screen, announcer_);
  lines_.forget();
  return announcer_.take();
}

}  // namespace numeri
