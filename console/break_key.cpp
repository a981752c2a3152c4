/*
 * Keeps the break request in one atomic flag, lock-free so that a signal handler may set it; it
 * stays set until clearBreak.
 */
#include "break_key.h"

#include <atomic>

#include "wake_up.h"

namespace numeri {

namespace {
std::atomic<bool> breakFlag{false};
static_assert(std::atomic<bool>::is_always_lock_free);
}  // namespace

void requestBreak() noexcept {
  breakFlag.store(true, std::memory_order_relaxed);
  wakeUp();
}
bool breakRequested() noexcept { return breakFlag.load(std::memory_order_relaxed); }
void clearBreak() noexcept { breakFlag.store(false, std::memory_order_relaxed); }

}  // namespace numeri
