// The answer of quadcifre and cubicifre: the values written, from the start
// to the stop value, and the cycle the stop value belongs to, from it round
// to the value before it comes back.
#pragma once

#include <cstdint>
#include <string_view>

#include "answer.h"
#include "value_list.h"

namespace numeri {

class CycleAnswer final : public Answer {
 public:
  // No start writes more than 21 values (cubicifre from 986000016), and the
  // longest cycle has 8.
  static constexpr int MostValues = 64;
  static constexpr int MostCycleValues = 16;

  // program: "quadcifre" or "cubicifre".
  explicit CycleAnswer(std::string_view program) : program_(program) {}

  void start() {
    values_.clear();
    cycle_.clear();
  }
  void addValue(std::int32_t value) { values_.add(value); }
  // The cycle of stop: stop, next(stop), next(next(stop)), ... up to the
  // value whose next is stop again.
  template <class Next>
  void followCycle(std::int32_t stop, Next&& next) {
    std::int32_t value = stop;
    do {
      cycle_.add(value);
      value = next(value);
    } while (value != stop && cycle_.size() < MostCycleValues);
  }

  std::string_view program() const { return program_; }
  std::span<const std::int32_t> values() const { return values_.values(); }
  std::span<const std::int32_t> cycle() const { return cycle_.values(); }

  void writeFacts(std::string& out) const override;
  void writePicture(std::string& out) const override;
  void writeTable(std::string& out) const override;
  void writeSpoken(std::string& out) const override;

 private:
  std::string_view program_;
  ValueList<MostValues> values_;
  ValueList<MostCycleValues> cycle_;
};

}  // namespace numeri
