// Test support for the sequence programs, whose long output scrolls: a scripted
// console that keeps the rows leaving the screen, and the rows values in
// fields should fill.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "break_key.h"
#include "console.h"
#include "cp437.h"
#include "scripted_console.h"
#include "scripted_device.h"

namespace numeri::testing {

class TranscriptDevice : public ScriptedDevice {
 public:
  void rowLeftScreen(const Row& row, int length) override {
    gone.push_back(cp437ToUtf8(trimmedText(row, length)));
  }

  std::vector<std::string> gone;
};

// Runs a program on typed keys. A clear sends the rows holding text away too,
// so the transcript holds every pass, one after the other.
class TranscriptConsole {
 public:
  TranscriptConsole() { clearBreak(); }
  ~TranscriptConsole() { clearBreak(); }

  // True when the program ended by itself, false when the keys ran out.
  template <class Program>
  bool runProgram(std::string_view typed) {
    device_.type(toCp437(typed));
    auto program = std::make_unique<Program>();
    try {
      program->run(console_);
      return true;
    } catch (const BreakKey&) {
      clearBreak();
      return false;
    }
  }

  // Every row written, from the first, up to the last one holding text.
  std::vector<std::string> transcript() const {
    std::vector<std::string> rows = device_.gone;
    const Screen& screen = console_.screen();
    for (int row = 1; row <= screen.lastTextRow(); ++row)
      rows.push_back(cp437ToUtf8(screen.rowText(row)));
    return rows;
  }

  Console& console() { return console_; }
  ScriptedDevice& device() { return device_; }

 private:
  TranscriptDevice device_;
  Console console_{device_};
};

inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> rows;
  for (const auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

// The title, two empty rows, the prompt with what was typed, two empty rows.
inline std::vector<std::string> opening(std::string_view title, std::string_view promptLine) {
  return {std::string(title), "", "", std::string(promptLine), "", ""};
}

// The rows that values right-aligned in fields of width columns fill when the
// screen wraps them at column 80, up to the row where the cursor is left (an
// empty one when the last row is full).
inline std::vector<std::string> fieldRows(const std::vector<std::int64_t>& values, int width) {
  std::string text;
  for (const std::int64_t value : values) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) text.append(width - digits.size(), ' ');
    text += digits;
  }
  std::vector<std::string> rows;
  for (std::size_t from = 0; from <= text.size(); from += ScreenColumns) {
    std::string row = text.substr(from, ScreenColumns);
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(row);
  }
  return rows;
}

// The words written after each prompt beginning with prompt, up to the
// repeat question, or up to the transcript's end for the last pass (a prompt
// left without an answer when the keys ran out is no pass).
inline std::vector<std::vector<std::string>> wordsAfterPrompts(const std::vector<std::string>& rows,
                                                               std::string_view prompt) {
  std::vector<std::vector<std::string>> passes;
  bool inPass = false;
  for (const std::string& row : rows) {
    if (row.starts_with(prompt)) {
      passes.emplace_back();
      inPass = true;
      continue;
    }
    if (row.starts_with("Ancora?")) inPass = false;
    if (!inPass) continue;
    std::istringstream words(row);
    for (std::string word; words >> word;) passes.back().push_back(word);
  }
  if (!passes.empty() && passes.back().empty()) passes.pop_back();
  return passes;
}

// A line's values, split at the separator.
inline std::vector<std::string> splitAt(const std::string& line, std::string_view separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = line.find(separator, from)) != std::string::npos; from = at + separator.size())
    parts.push_back(line.substr(from, at - from));
  parts.push_back(line.substr(from));
  return parts;
}

// Each start answered in one run of the dialogue, yes after each pass: the
// words after each prompt, as wordsAfterPrompts gives them.
template <class Program>
std::vector<std::vector<std::string>> dialoguePasses(const std::vector<std::string>& starts,
                                                     std::string_view prompt) {
  std::string typed;
  for (const std::string& n : starts) typed += n + "\ns";
  TranscriptConsole t;
  t.template runProgram<Program>(typed);
  return wordsAfterPrompts(t.transcript(), prompt);
}

// The line form's values for each start are the dialogue's words for it.
inline void expectLinesArePasses(const std::vector<std::string>& lines,
                                 const std::vector<std::vector<std::string>>& passes,
                                 const std::vector<std::string>& starts) {
  ASSERT_EQ(passes.size(), starts.size());
  ASSERT_EQ(lines.size(), starts.size());
  for (std::size_t i = 0; i < starts.size(); ++i)
    ASSERT_EQ(splitAt(lines[i], " → "), passes[i]) << starts[i];
}

}  // namespace numeri::testing
