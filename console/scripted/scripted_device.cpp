/*
 * Hands queued keys to the console one request at a time and stores each answer it is given in
 * four forms.
 */
#include "scripted_device.h"

namespace numeri {

void ScriptedDevice::type(std::string_view text) {
  for (char ch : text) {
    const auto byte = static_cast<std::uint8_t>(ch);
    keys_.push_back(Key::character(byte == '\n' ? EnterKey : byte));
  }
}

KeyEvent ScriptedDevice::nextKey(const Screen&, int) {
  // Counted before the test, so that a request met with Ended counts too.
  ++requests_;
  if (keys_.empty() || requests_ > requestLimit_) return {KeyStatus::Ended, {}};
  const Key key = keys_.front();
  keys_.pop_front();
  return {KeyStatus::Ready, key};
}

void ScriptedDevice::answer(const Screen&, const Answer& answer) {
  // Each list gains one entry per call, so one index finds the same answer in all four.
  answer.writeFacts(answers_.emplace_back());
  answer.writePicture(pictures_.emplace_back());
  answer.writeTable(tables_.emplace_back());
  answer.writeSpoken(spokenAnswers_.emplace_back());
}

}  // namespace numeri
