/*
 * Plays each script twice, on two Hearers with a screen of their own, and compares all they heard.
 * One goes through DialogueVoice; the other makes the same calls on a DialogueLines and an
 * Announcer, but sends each row that leaves through the general path. The voice instead counts a
 * row directly when the announcer only counts and the row leaves as a line. The scripts therefore
 * write long output, and mix it with waits, answers, a cleared screen and a finished one, where
 * the two paths could part.
 */
#include "dialogue_voice.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "announcer.h"
#include "dialogue_lines.h"
#include "scripted_console.h"

namespace numeri {
namespace {

using testing::toCp437;

class SpokenAnswer final : public Answer {
 public:
  explicit SpokenAnswer(std::string spoken) : spoken_(std::move(spoken)) {}
  // Left empty because DialogueVoice::answer asks only for the spoken form.
  void writeFacts(std::string&) const override {}
  void writeSpoken(std::string& out) const override { out += spoken_; }

 private:
  std::string spoken_;
};

// A screen heard at each wait: through the voice, or through the dialogue's
// lines and an announcer alone, as the voice's short way for the rows of a
// long output must never change what is said.
class Hearer : public RowSink {
 public:
  explicit Hearer(bool throughVoice) : throughVoice_(throughVoice) { screen.setRowSink(this); }
  ~Hearer() { screen.setRowSink(nullptr); }
  void rowLeftScreen(const Row& row, int length) override {
    if (throughVoice_)
      voice_.rowLeftScreen(RowText(row, length));
    else
      lines_.rowLeftScreen(row, length, announcer_);
  }

  void wait() {
    if (throughVoice_) {
      // Silent waits are recorded too, as "", so the two lists match only if the same thing is
      // said at the same wait.
      heard.push_back(voice_.atWait(screen));
      return;
    }
    lines_.atWait(screen, announcer_);
    heard.push_back(announcer_.take());
  }
  void answer(const std::string& spoken) {
    if (throughVoice_) {
      voice_.answer(screen, SpokenAnswer(spoken));
      return;
    }
    // The same order as in DialogueVoice::answer: the rows first, then the words that replace
    // them.
    lines_.atWait(screen, announcer_);
    announcer_.answer(spoken);
  }
  void done() {
    if (throughVoice_) {
      heard.push_back(voice_.screenDone(screen));
      return;
    }
    // The steps of DialogueVoice::screenDone: what is left is handed over before the lines forget
    // the screen, and taken last.
    lines_.finish(screen, announcer_);
    lines_.forget();
    heard.push_back(announcer_.take());
  }
  void write(std::string_view utf8) { screen.writeText(toCp437(utf8)); }
  void writeLine(std::string_view utf8) {
    write(utf8);
    screen.newLine();
  }
  // A row of 80 characters moves the cursor to the next row by itself.
  void writeRows(int count, std::string_view row) {
    // A newLine after a full row would leave a blank row behind it. The size is in bytes, which
    // equals columns only for ASCII, so the rows passed here are plain ASCII.
    for (int i = 0; i < count; ++i) row.size() < ScreenColumns ? writeLine(row) : write(row);
  }

  Screen screen;
  std::vector<std::string> heard;

 private:
  bool throughVoice_;
  DialogueVoice voice_;
  DialogueLines lines_;
  Announcer announcer_;
};

TEST(DialogueVoice, SaysOfLongOutputWhatTheLinesAndTheAnnouncerSay) {
  const std::string digits(80, '3');
  const struct {
    const char* name;
    std::function<void(Hearer&)> script;
  } cases[] = {
      {"digits that wrap, then a break",
       [&](Hearer& h) {
         h.write("Quante cifre decimali? ");
         h.wait();
         h.writeLine("100000");
         h.writeRows(300, digits);
         h.write("142857^C");
         h.wait();
       }},
      {"rows of their own, each different",
       [](Hearer& h) {
         for (int i = 1; i <= 120; ++i) h.writeLine("riga " + std::to_string(i));
         h.wait();
       }},
      {"blank rows and frames among them",
       [](Hearer& h) {
         // Rows go round in threes: 1 is a frame, 2 is "riga 2", 3 is blank. Rows with nothing to
         // say thus fall among those the voice may count by its short way.
         for (int i = 1; i <= 150; ++i)
           h.writeLine(i % 3 == 0 ? "" : i % 3 == 1 ? "╔══╗" : "riga " + std::to_string(i));
         h.writeRows(60, "riga");
         h.wait();
       }},
      {"a wait in the middle, and a screen's worth after it",
       [&](Hearer& h) {
         h.writeRows(60, digits.substr(0, 40));
         h.wait();
         // After the wait the gathering starts again: 25 rows, then 26, try both sides of a
         // screen's worth.
         h.writeRows(25, "uno");
         h.wait();
         h.writeRows(26, "due");
         h.wait();
       }},
      {"the line said at a wait leaves among them",
       [&](Hearer& h) {
         h.write("Numeratore? ");
         h.wait();
         h.write("7");
         h.wait();
         // "Numeratore? 7" has been said in two parts when it scrolls away ahead of the digits, so
         // it must not be said or counted again.
         h.screen.newLine();
         h.writeRows(70, digits);
         h.wait();
       }},
      {"an answer after them, then the screen cleared",
       [&](Hearer& h) {
         h.writeRows(100, digits);
         h.answer("sviluppo di 1 fratto 3");
         h.write("Ancora? (s/n) ");
         h.wait();
         h.writeRows(40, "riga");
         // These 40 rows have not been heard when the screen is cleared: some scrolled away, the
         // others leave with the clearing, and the wait must account for both.
         h.screen.clear();
         h.write("Premi un tasto");
         h.wait();
       }},
      {"the screen done with while they leave",
       [&](Hearer& h) {
         h.writeRows(50, digits);
         h.done();
         // The second part comes after the lines have forgotten the screen, so it tests a fresh
         // start on a screen that still shows old rows.
         h.writeRows(30, "dopo");
         h.done();
       }},
  };
  for (const auto& c : cases) {
    Hearer voice(true);
    Hearer general(false);
    c.script(voice);
    c.script(general);
    EXPECT_EQ(voice.heard, general.heard) << c.name;
    // Two silent Hearers would compare equal, so the last entry must hold text. Each script ends
    // with a wait or done(), so there is a last entry.
    EXPECT_FALSE(voice.heard.back().empty()) << c.name;
  }
}

}  // namespace
}  // namespace numeri
