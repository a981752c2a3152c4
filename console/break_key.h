// The break key (Ctrl-C, SIGINT): noted at once, acted on at the next console
// operation, where the program unwinds with BreakKey.
#pragma once

namespace numeri {

struct BreakKey {};

void requestBreak() noexcept;  // async-signal-safe
bool breakRequested() noexcept;
void clearBreak() noexcept;

}  // namespace numeri
