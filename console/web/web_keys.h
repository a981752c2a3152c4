// The keys of a browser page as PC keys: KeyboardEvent.key names and typed
// characters become the codes the terminal device gives for the same keys,
// and the browser keeps the shortcuts its user needs (reload, full screen,
// zoom, history, tabs, its tools). This map is the one table of which keys
// are the program's: the build writes from it the page's table, which
// decides from a key event alone (web/program_keys.cpp). Pure, so it is
// tested natively.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "device.h"

namespace numeri {

struct WebModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

// The keys besides single characters that webKey may take, by their
// KeyboardEvent.key names.
inline constexpr std::array<std::string_view, 26> NamedWebKeys{
    "Enter", "Backspace", "Escape", "Tab", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9",
    "F10", "F11", "F12", "Home", "ArrowUp", "PageUp", "ArrowLeft", "ArrowRight", "End",
    "ArrowDown", "PageDown", "Insert", "Delete"};

// The PC key for a key pressed in the page (name is KeyboardEvent.key, UTF-8),
// or nothing when the page leaves that key to the browser.
std::optional<Key> webKey(std::string_view name, WebModifiers mods);

// The keys that typed text gives, a character at a time: a line end (LF, CR
// or CR LF) is Enter, a tab is Tab, characters without a CP437 form and
// control characters give nothing, so a paste never holds a break key.
class TypedText {
 public:
  std::optional<Key> feed(char32_t ch);

 private:
  bool afterCarriageReturn_ = false;
};

}  // namespace numeri
