// treenne's answer: the values written, from the start on, whether the
// sequence stopped before a value beyond 32 bits, and its highest value with
// the step at which it first comes (the start is step 0).
#pragma once

#include <cstdint>

#include "answer.h"
#include "value_list.h"

namespace numeri {

class ThreeNAnswer final : public Answer {
 public:
  // No start below 2^31 reaches 1 in more than 986 steps.
  static constexpr int MostValues = 1024;

  void start() {
    values_.clear();
    overflow_ = false;
  }
  void addValue(std::int32_t value) { values_.add(value); }
  void stopAtOverflow() { overflow_ = true; }

  std::span<const std::int32_t> values() const { return values_.values(); }
  bool overflow() const { return overflow_; }
  // The step of the first highest value.
  int highestStep() const;

  void writeFacts(std::string& out) const override;
  void writePicture(std::string& out) const override;
  void writeTable(std::string& out) const override;
  void writeSpoken(std::string& out) const override;

 private:
  ValueList<MostValues> values_;
  bool overflow_ = false;
};

}  // namespace numeri
