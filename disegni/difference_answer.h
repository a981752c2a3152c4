// diffquad's answer: the number and each way of writing it as a² − b², by
// increasing a.
#pragma once

#include <cstdint>

#include "answer.h"
#include "value_list.h"

namespace numeri {

class DifferenceAnswer final : public Answer {
 public:
  // No number up to 92680 has more than 42.
  static constexpr int MostExpressions = 64;

  void start(std::int32_t n) {
    n_ = n;
    larger_.clear();
    smaller_.clear();
  }
  void add(std::int32_t a, std::int32_t b) {
    larger_.add(a);
    smaller_.add(b);
  }

  std::int32_t number() const { return n_; }
  std::span<const std::int32_t> larger() const { return larger_.values(); }
  std::span<const std::int32_t> smaller() const { return smaller_.values(); }

  void writeFacts(std::string& out) const override;
  void writePicture(std::string& out) const override;
  void writeTable(std::string& out) const override;
  void writeSpoken(std::string& out) const override;

 private:
  std::int32_t n_ = 0;
  ValueList<MostExpressions> larger_;
  ValueList<MostExpressions> smaller_;
};

}  // namespace numeri
