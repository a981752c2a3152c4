// A device for tests: keys are queued by the test and the test reads the Screen.
// When the queued keys are used up, input has ended (the program unwinds as
// after the break key), so a test can stop a program at any point.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "device.h"

namespace numeri {

class ScriptedDevice : public Device {
 public:
  explicit ScriptedDevice(Charset charset = Charset::Utf8) : charset_(charset) {}

  // Each byte of a CP437 text is one key; '\n' is Enter.
  void type(std::string_view text);
  void press(Key key) { keys_.push_back(key); }

  std::size_t keysLeft() const { return keys_.size(); }
  // How many times the console asked for a key: a bound for runaway loops.
  std::size_t requests() const { return requests_; }
  // Input ends after this many more requests even with keys queued.
  void limitRequests(std::size_t limit) { requestLimit_ = limit; }
  bool finished() const { return finished_; }
  // Keeps every answer from now on (off by default: keeping them allocates,
  // which the soak tests forbid): its facts, its picture and its table.
  void recordAnswers() { recordsAnswers_ = true; }
  const std::vector<std::string>& answers() const { return answers_; }
  const std::vector<std::string>& pictures() const { return pictures_; }
  const std::vector<std::string>& tables() const { return tables_; }
  // How each of them is said.
  const std::vector<std::string>& spokenAnswers() const { return spokenAnswers_; }

  KeyEvent nextKey(const Screen& screen, int timeoutMs) override;
  void screenChanged(const Screen&) override {}
  void dropKeys() override { keys_.clear(); }
  void finish(const Screen&) override { finished_ = true; }
  bool takesAnswers() const override { return recordsAnswers_; }
  void answer(const Screen&, const Answer& answer) override;
  Charset charset() const override { return charset_; }

 private:
  Charset charset_;
  std::deque<Key> keys_;
  std::size_t requests_ = 0;
  std::size_t requestLimit_ = static_cast<std::size_t>(-1);
  bool finished_ = false;
  bool recordsAnswers_ = false;
  std::vector<std::string> answers_;
  std::vector<std::string> pictures_;
  std::vector<std::string> tables_;
  std::vector<std::string> spokenAnswers_;
};

}  // namespace numeri
