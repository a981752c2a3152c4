// Reading back the facts of an answer in tests: the list or the string
// under a key of the compact JSON, which holds no nested key twice.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numeri::testing {

// The numbers of the flat list "key":[...] (pairs come out one after the other).
inline std::vector<std::int64_t> listOf(std::string_view facts, std::string_view key) {
  const std::string opening = "\"" + std::string(key) + "\":[";
  std::vector<std::int64_t> numbers;
  const auto start = facts.find(opening);
  if (start == std::string_view::npos) return numbers;
  std::size_t depth = 0;
  std::string digits;
  for (std::size_t i = start + opening.size() - 1; i < facts.size(); ++i) {
    const char ch = facts[i];
    if (ch == '-' || (ch >= '0' && ch <= '9')) {
      digits += ch;
      continue;
    }
    if (!digits.empty()) numbers.push_back(std::stoll(digits));
    digits.clear();
    if (ch == '[') ++depth;
    if (ch == ']' && --depth == 0) break;
  }
  return numbers;
}

// The text of "key":"...".
inline std::string stringOf(std::string_view facts, std::string_view key) {
  const std::string opening = "\"" + std::string(key) + "\":\"";
  const auto start = facts.find(opening);
  if (start == std::string_view::npos) return "<none>";
  const auto end = facts.find('"', start + opening.size());
  return std::string(facts.substr(start + opening.size(), end - start - opening.size()));
}

}  // namespace numeri::testing
