// indovina's answer: each question, the number it named and whether the
// answer was yes, with the numbers still possible after it, and the number
// found.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "answer.h"

namespace numeri {

class GuessAnswer final : public Answer {
 public:
  struct Question {
    std::int16_t named;
    bool yes;
    std::int16_t low;   // the numbers still possible after the answer
    std::int16_t high;
  };
  static constexpr int MostQuestions = 7;

  void start(std::int16_t low, std::int16_t high) {
    low_ = low;
    high_ = high;
    count_ = 0;
  }
  void add(const Question& question) { questions_[static_cast<std::size_t>(count_++)] = question; }

  std::int16_t low() const { return low_; }
  std::int16_t high() const { return high_; }
  std::span<const Question> questions() const {
    return {questions_.data(), static_cast<std::size_t>(count_)};
  }
  // The number the answers lead to.
  std::int16_t number() const { return count_ == 0 ? low_ : questions_[static_cast<std::size_t>(count_ - 1)].low; }

  void writeFacts(std::string& out) const override;
  void writePicture(std::string& out) const override;
  void writeTable(std::string& out) const override;
  void writeSpoken(std::string& out) const override;

 private:
  std::int16_t low_ = 0;
  std::int16_t high_ = 0;
  std::array<Question, MostQuestions> questions_{};
  int count_ = 0;
};

}  // namespace numeri
