// The keys of a browser page as PC keys: KeyboardEvent.key names and typed
// characters become the codes the terminal device gives for the same keys,
// and the browser keeps the shortcuts its user needs (reload, full screen,
// zoom, history, tabs). Pure, so it is tested natively.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "device.h"

namespace numeri {

struct WebModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

// The PC key for a key pressed in the page (name is KeyboardEvent.key, UTF-8),
// or nothing when the page leaves that key to the browser.
std::optional<Key> webKey(std::string_view name, WebModifiers mods);

// The keys that a pasted UTF-8 text types, in order: a line end (LF, CR or
// CR LF) is Enter, a tab is Tab, characters without a CP437 form and control
// characters are left out, so a paste never holds a break key.
std::vector<Key> pastedKeys(std::string_view text);

}  // namespace numeri
