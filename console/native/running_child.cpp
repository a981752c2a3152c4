/*
 * Keeps the running child's process id in one lock-free atomic, which a signal handler may read
 * safely.
 */
#include "running_child.h"

#include <atomic>

namespace numeri {

namespace {
std::atomic<pid_t> child{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);
}  // namespace

void setRunningChild(pid_t pid) noexcept { child.store(pid); }

pid_t runningChild() noexcept { return child.load(); }

}  // namespace numeri
