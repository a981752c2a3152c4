/*
 * Turns a signal number into text for a message, by a linear search of a fixed table. A number not
 * in the table is given in decimal.
 */
#include "signal_name.h"

#include <array>
#include <csignal>
#include <string_view>
#include <utility>

namespace numeri {

namespace {

// Keyed by the macros, as some numbers differ between platforms: SIGUSR1 is 10 on x86 Linux but 30
// on macOS.
constexpr std::array<std::pair<int, std::string_view>, 20> Names{{
    {SIGHUP, "SIGHUP"},   {SIGINT, "SIGINT"},   {SIGQUIT, "SIGQUIT"},     {SIGILL, "SIGILL"},
    {SIGTRAP, "SIGTRAP"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"},       {SIGFPE, "SIGFPE"},
    {SIGKILL, "SIGKILL"}, {SIGUSR1, "SIGUSR1"}, {SIGSEGV, "SIGSEGV"},     {SIGUSR2, "SIGUSR2"},
    {SIGPIPE, "SIGPIPE"}, {SIGALRM, "SIGALRM"}, {SIGTERM, "SIGTERM"},     {SIGXCPU, "SIGXCPU"},
    {SIGXFSZ, "SIGXFSZ"}, {SIGPROF, "SIGPROF"}, {SIGVTALRM, "SIGVTALRM"}, {SIGSYS, "SIGSYS"},
}};

}  // namespace

std::string signalName(int signal) {
  for (const auto& [number, name] : Names)
    if (number == signal) return std::string(name);
  return "numero " + std::to_string(signal);
}

}  // namespace numeri
