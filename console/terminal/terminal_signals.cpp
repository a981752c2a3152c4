/*
 * Notes terminal signals in flags that normal code collects later with takeTerminalEvents. The
 * handler sets its flag before it wakes the waiting loop, so the loop finds the event when it
 * looks. Signals of one kind that arrive between two collections count as one.
 */
#include "terminal_signals.h"

#include <array>
#include <atomic>
#include <csignal>
#include <unistd.h>

#include "wake_up.h"

namespace numeri {

namespace {

std::atomic<bool> resizedFlag{false};
std::atomic<bool> suspendFlag{false};
std::atomic<bool> continuedFlag{false};
// A signal handler may use an atomic only if it is lock-free.
static_assert(std::atomic<bool>::is_always_lock_free);

constexpr std::array<int, 3> Signals = {SIGWINCH, SIGTSTP, SIGCONT};
// Holds the earlier actions at the same indexes as Signals.
std::array<struct sigaction, Signals.size()> previousActions{};
bool installed = false;

void onSignal(int signal) {
  if (signal == SIGWINCH) resizedFlag.store(true);
  if (signal == SIGTSTP) suspendFlag.store(true);
  if (signal == SIGCONT) continuedFlag.store(true);
  wakeUp();
}

void installOne(std::size_t i) {
  struct sigaction action{};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a wait for keys returns, and the device acts at once.
  ::sigaction(Signals[i], &action, &previousActions[i]);
}

}  // namespace

void installTerminalSignals() {
  // A second install would save onSignal as the earlier action, and removal could no longer bring
  // back the real one.
  if (installed) return;
  for (std::size_t i = 0; i < Signals.size(); ++i) installOne(i);
  installed = true;
}

void removeTerminalSignals() {
  if (!installed) return;
  for (std::size_t i = 0; i < Signals.size(); ++i)
    ::sigaction(Signals[i], &previousActions[i], nullptr);
  installed = false;
}

TerminalEvents takeTerminalEvents() noexcept {
  // Each flag is read and cleared in one step, so a signal arriving meanwhile is kept for the next
  // call.
  return {resizedFlag.exchange(false), suspendFlag.exchange(false),
          continuedFlag.exchange(false)};
}

void stopProcess() {
  struct sigaction standard{};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  struct sigaction ours{};
  ::sigaction(SIGTSTP, &standard, &ours);
  // The whole job stops, as when the terminal sends the signal itself.
  ::kill(0, SIGTSTP);
  ::sigaction(SIGTSTP, &ours, nullptr);
  // Being continued sets this flag too; cleared, the stop made here is not reported as one from
  // outside.
  continuedFlag.store(false);
  suspendFlag.store(false);
}

}  // namespace numeri
