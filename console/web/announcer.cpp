/*
 * Gathers the lines written between two waits and makes of them the text to speak. The line under
 * way grows in open_, with openSaid_ marking how much was spoken; finished lines go through keep
 * into lines_. An answer displaces the lines kept since the last wait, and take joins what remains
 * in order, then resets the counts for the next wait.
 */
#include "announcer.h"

#include <algorithm>

#include "spoken_line.h"

namespace numeri {

namespace {

void sayLine(std::string& out, const std::string& spoken) {
  if (spoken.empty()) return;
  if (!out.empty()) out += '\n';
  out += spoken;
}

}  // namespace

std::string_view Announcer::unsaid() const {
  return {open_.data() + openSaid_, static_cast<std::size_t>(openLength_ - openSaid_)};
}

void Announcer::addText(std::string_view text) {
  const auto room = static_cast<std::size_t>(ScreenColumns - openLength_);
  const std::size_t count = std::min(text.size(), room);
  std::copy_n(text.begin(), count, open_.begin() + openLength_);
  openLength_ += static_cast<int>(count);
}

void Announcer::eraseText(int count) {
  count = std::min(count, openLength_);
  const int kept = openLength_ - count;
  // Characters already said are said to be gone; the others just go.
  if (kept < openSaid_) {
    // With "abcde" open, "abc" said and four erased, only "bc" is announced as gone.
    keep(Line::Kind::Erased,
         {open_.data() + kept, static_cast<std::size_t>(openSaid_ - kept)}, false);
    openSaid_ = kept;
  }
  openLength_ = kept;
}

void Announcer::endLine() {
  if (saysSomething(unsaid())) keep(Line::Kind::Said, unsaid(), openContinued_);
  openLength_ = 0;
  openSaid_ = 0;
  openContinued_ = false;
}

void Announcer::addLine(std::string_view text) {
  if (openLength_ > 0) {
    LineListener::addLine(text);
    return;
  }
  // As addText then endLine, without the copy into the open line.
  text = text.substr(0, ScreenColumns);
  if (saysSomething(text)) keep(Line::Kind::Said, text, openContinued_);
  openSaid_ = 0;
  openContinued_ = false;
}

void Announcer::keep(Line::Kind kind, std::string_view text, bool continued) {
  // Once lines_ is full, each further line overwrites last_, so the final one is at hand for take.
  Line* line = &last_;
  if (lineCount_ < MostLines)
    line = &lines_[static_cast<std::size_t>(lineCount_++)];
  else
    ++linesCounted_;
  line->set(kind, text, continued);
}

void Announcer::answer(std::string_view spoken) {
  // Only the first line kept can be the end of one begun before the wait.
  const bool keepFirst = answerAt_ == 0 && lineCount_ > 0 && lines_[0].continued;
  // Drops the lines the answer stands for, but none placed before an earlier answer.
  lineCount_ = std::max(answerAt_, keepFirst ? 1 : 0);
  linesCounted_ = 0;
  answerAt_ = lineCount_;
  if (!openContinued_) openSaid_ = openLength_;
  if (!answers_.empty()) answers_ += '\n';
  answers_ += spoken;
}

std::string Announcer::take() {
  auto spoken = [](const Line& line) {
    const std::string text = spokenLine(line.text());
    return line.kind == Line::Kind::Erased ? "cancellato " + text : text;
  };
  std::string out;
  for (int i = 0; i < answerAt_; ++i) sayLine(out, spoken(lines_[static_cast<std::size_t>(i)]));
  sayLine(out, answers_);
  if (linesCounted_ == 0) {
    for (int i = answerAt_; i < lineCount_; ++i)
      sayLine(out, spoken(lines_[static_cast<std::size_t>(i)]));
  } else {
    // Leaves out the first and last lines, which are spoken: 40 lines without an answer are 25
    // kept and 15 counted, so 38.
    const int between = lineCount_ - answerAt_ - 1 + linesCounted_ - 1;
    sayLine(out, spoken(lines_[static_cast<std::size_t>(answerAt_)]));
    sayLine(out, "altre " + std::to_string(between) + " righe, nel testo");
    sayLine(out, spoken(last_));
  }
  // What the open line gained: the prompt, or a key's echo.
  if (saysSomething(unsaid())) sayLine(out, spokenLine(unsaid()));
  openSaid_ = openLength_;
  // Marks the rest of this line as a continuation, which a later answer must not swallow.
  openContinued_ = openLength_ > 0;
  lineCount_ = 0;
  linesCounted_ = 0;
  answerAt_ = 0;
  answers_.clear();
  return out;
}

}  // namespace numeri
