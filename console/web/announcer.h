// What the page's live region says at each wait, from the dialogue's lines:
// the lines the program completed since the last wait, then what the open
// line gained (the prompt, or the echo of a key); an answer's spoken form in
// place of the rows the answer took; a long output cut to its first and last
// line. Lines come during output, so they are kept in fixed room; the text to
// say is made at the wait. Pure, so it is tested natively.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "dialogue_lines.h"
#include "screen.h"
#include "spoken_line.h"
#include "wasm_byte_loops.h"

namespace numeri {

class Announcer final : public LineListener {
 public:
  // Lines said at one wait, a screen's worth; beyond them the first and last
  // are said and the others counted.
  static constexpr int MostLines = ScreenRows;

  void addText(std::string_view text) override;
  void eraseText(int count) override;
  void endLine() override;
  void addLine(std::string_view text) override;
  // Whether a line added now is only counted and kept as the last one: the
  // room is full and no line is open, as through most of a long output.
  bool onlyCounts() const { return lineCount_ == MostLines && openLength_ == 0; }
  // addLine when onlyCounts, inline: rows leave the screen millions of times.
  void countLine(std::string_view text) {
    if (saysSomething(text)) {
      ++linesCounted_;
      last_.set(Line::Kind::Said, text, openContinued_);
    }
    openSaid_ = 0;
    openContinued_ = false;
  }

  // The spoken form of an answer the program has just written: said in place
  // of the lines written since the last wait, except the end of a line begun
  // before it (the program's reading of a key).
  void answer(std::string_view spoken);
  // What to say now: Italian UTF-8, a line end between lines; empty when
  // nothing new. What is returned counts as said.
  std::string take();

 private:
  struct Line {
    enum class Kind { Said, Erased };
    Kind kind = Kind::Said;
    std::array<char, ScreenColumns> chars{};
    int length = 0;
    bool continued = false;  // the end of a line begun before the last wait
    std::string_view text() const { return {chars.data(), static_cast<std::size_t>(length)}; }
    void set(Kind kindNow, std::string_view textNow, bool continuedNow) {
      kind = kindNow;
      continued = continuedNow;
      const std::size_t count = std::min<std::size_t>(textNow.size(), ScreenColumns);
      length = static_cast<int>(count);
#if defined(__wasm_simd128__)
      if (count >= 16) {
        wasm::copyBytes(textNow.data(), count, chars.data());
        return;
      }
#endif
      std::copy_n(textNow.begin(), count, chars.begin());
    }
  };

  void keep(Line::Kind kind, std::string_view text, bool continued);
  std::string_view unsaid() const;

  // The open line, and how much of it is said (or stood for by an answer).
  std::array<char, ScreenColumns> open_{};
  int openLength_ = 0;
  int openSaid_ = 0;
  bool openContinued_ = false;  // part of it was said at an earlier wait

  std::array<Line, MostLines> lines_{};
  int lineCount_ = 0;
  int linesCounted_ = 0;  // kept beyond the room: counted, and the last one kept
  Line last_;
  std::string answers_;
  int answerAt_ = 0;  // the answers stand before lines_[answerAt_]
};

}  // namespace numeri
