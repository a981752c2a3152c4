/*
 * Lets tests type and compare in UTF-8 while keys and screen hold CP437, and clears the break
 * state, which is shared between consoles, at both ends of a console's life.
 */
#include "scripted_console.h"

#include <stdexcept>

#include "cp437.h"
#include "utf8_decoder.h"

namespace numeri::testing {

ScriptedConsole::ScriptedConsole(Charset charset) : device(charset), console(device) { clearBreak(); }

ScriptedConsole::~ScriptedConsole() { clearBreak(); }

std::string toCp437(std::string_view utf8) {
  std::string out;
  Utf8Decoder decoder;
  for (char byte : utf8) {
    const auto ch = decoder.feed(static_cast<std::uint8_t>(byte));
    // Nothing comes out until a sequence is complete: of the two bytes of è, the first is skipped
    // here and the second yields U+00E8, stored as 0x8A.
    if (!ch) continue;
    // Control characters bypass the conversion so that '\n' still arrives as Enter.
    if (*ch < ' ') {
      out += static_cast<char>(*ch);
      continue;
    }
    const auto converted = unicodeToCp437(*ch);
    if (!converted) throw std::invalid_argument("no code page 437 form");
    out += static_cast<char>(*converted);
  }
  return out;
}

void ScriptedConsole::type(std::string_view utf8) { device.type(toCp437(utf8)); }

std::string ScriptedConsole::row(int row) const { return cp437ToUtf8(console.screen().rowText(row)); }

std::string ScriptedConsole::rows(int first, int last) const {
  std::string text;
  for (int r = first; r <= last; ++r) text += row(r) + "\n";
  return text;
}

std::string ScriptedConsole::text() const { return rows(1, console.screen().lastTextRow()); }

}  // namespace numeri::testing
