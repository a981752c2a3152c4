#include "outcome_message.h"

#include <cstdint>

#include "cp437.h"
#include "program_basics.h"
#include "signal_name.h"
#include "utf8_decoder.h"

namespace numeri {

namespace {

// The program's own message, as the screen can show it. Not screenText, which
// marks a control character with '?': here it is a blank (a tab, say), so that
// words still break at it and a line of controls alone says nothing.
std::string utf8ToCp437(std::string_view utf8) {
  std::string text;
  Utf8Decoder decoder;
  for (const char byte : utf8) {
    const auto ch = decoder.feed(static_cast<std::uint8_t>(byte));
    if (!ch) continue;
    if (*ch < U' ') {
      text += ' ';
    } else {
      const auto glyph = unicodeToCp437(*ch);
      text += glyph ? static_cast<char>(*glyph) : '?';
    }
  }
  return text;
}

// Rows of at most OutcomeWidth, broken at blanks; a word longer than a row is
// broken where the row ends. What does not fit in OutcomeLines rows is left out.
std::vector<std::string> wrapped(std::string_view text) {
  std::vector<std::string> rows;
  while (!text.empty() && rows.size() < OutcomeLines) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (text.empty()) break;
    std::size_t cut = text.size();
    if (cut > OutcomeWidth) {
      cut = text.rfind(' ', OutcomeWidth);
      if (cut == std::string_view::npos || cut == 0) cut = OutcomeWidth;
    }
    std::string_view row = text.substr(0, cut);
    while (!row.empty() && row.back() == ' ') row.remove_suffix(1);
    rows.emplace_back(row);
    text.remove_prefix(cut);
  }
  return rows;
}

// A program of the suite ended by a signal exits with 128 + the signal.
bool endedBySignal(int status) {
  for (const int signal : TerminationSignals)
    if (status == ExitSignalBase + signal) return true;
  return false;
}

std::string interrupted(std::string_view name, int signal) {
  std::string text = "Il programma " + std::string(name);
  text += " è stato interrotto dal segnale "_cp;
  return text + signalName(signal) + ".";
}

}  // namespace

std::vector<std::string> outcomeMessage(std::string_view name, const ProgramOutcome& outcome) {
  std::string text = "Il programma " + std::string(name);
  switch (outcome.kind) {
    case ProgramOutcome::Kind::Missing:
      text += " non si trova nella cartella di numeri.";
      break;
    case ProgramOutcome::Kind::NotStarted:
      text += " non si può avviare."_cp;
      break;
    case ProgramOutcome::Kind::Killed:
      text = interrupted(name, outcome.status);
      break;
    case ProgramOutcome::Kind::Exited:
      if (outcome.status == ExitNormal || outcome.status == ExitBreak) return {};
      // An error line with nothing the screen can show (blanks, control
      // characters, broken UTF-8) would leave the failure unsaid.
      if (const std::string line = utf8ToCp437(outcome.errorLine);
          line.find_first_not_of(' ') != std::string::npos) {
        text = line;
      } else if (endedBySignal(outcome.status)) {
        text = interrupted(name, outcome.status - ExitSignalBase);
      } else {
        text += " è terminato con un errore (stato "_cp;
        text += std::to_string(outcome.status) + ").";
      }
      break;
  }
  return wrapped(text);
}

}  // namespace numeri
