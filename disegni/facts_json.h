// The compact JSON of an answer's facts: one object of named numbers, digit
// strings and lists, written straight into the device's text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace numeri {

class FactsJson {
 public:
  // Opens the object with "program".
  FactsJson(std::string& out, std::string_view program);
  FactsJson(const FactsJson&) = delete;
  FactsJson& operator=(const FactsJson&) = delete;

  FactsJson& number(std::string_view key, std::int64_t value);
  FactsJson& flag(std::string_view key, bool value);
  // Digits, or other characters that JSON takes as they are.
  FactsJson& digits(std::string_view key, std::string_view digits);
  FactsJson& numbers(std::string_view key, std::span<const std::int32_t> values);
  // [[first[0], second[0]], ...]: pairs that belong together (a prime and
  // its exponent, the two bases of an expression).
  FactsJson& pairs(std::string_view key, std::span<const std::int32_t> first,
                   std::span<const std::int32_t> second);

  // A string written a character at a time.
  FactsJson& openDigits(std::string_view key);
  void digit(std::int8_t digit) { out_ += static_cast<char>('0' + digit); }
  FactsJson& closeDigits();
  // A list written an item at a time: numbers, or objects of fields.
  FactsJson& openList(std::string_view key);
  FactsJson& item(std::int64_t value);
  FactsJson& openItem();
  FactsJson& closeItem();
  FactsJson& closeList();

  void close() { out_ += '}'; }

 private:
  void key(std::string_view name);
  void separate();
  void value(std::int64_t number);

  std::string& out_;
  bool first_ = true;  // nothing yet in the object or list being written
};

}  // namespace numeri
