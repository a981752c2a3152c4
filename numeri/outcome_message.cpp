#include "outcome_message.h"

#include <cstdint>

#include "cp437.h"
#include "program_basics.h"
#include "utf8_decoder.h"

namespace numeri {

namespace {

constexpr std::size_t Longest = 78;

// The program's own message, as the screen can show it.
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

}  // namespace

std::string outcomeMessage(std::string_view name, const ProgramOutcome& outcome) {
  std::string text = "Il programma " + std::string(name);
  switch (outcome.kind) {
    case ProgramOutcome::Kind::Missing:
      text += " non si trova nella cartella di numeri.";
      break;
    case ProgramOutcome::Kind::NotStarted:
      text += " non si può avviare."_cp;
      break;
    case ProgramOutcome::Kind::Killed:
      text += " si è interrotto per un errore (segnale "_cp;
      text += std::to_string(outcome.status) + ").";
      break;
    case ProgramOutcome::Kind::Exited:
      if (outcome.status == ExitNormal || outcome.status == ExitBreak) return {};
      if (!outcome.errorLine.empty()) {
        text = utf8ToCp437(outcome.errorLine);
      } else {
        text += " è terminato con un errore (stato "_cp;
        text += std::to_string(outcome.status) + ").";
      }
      break;
  }
  if (text.size() > Longest) text.resize(Longest);
  return text;
}

}  // namespace numeri
