#include "unwritable_output.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "charset.h"
#include "write_all.h"

namespace numeri {

bool flushStandardOutput() noexcept {
  const bool flushed = std::fflush(stdout) == 0;
  return flushed && std::ferror(stdout) == 0;
}

void reportUnwritableOutput(std::string_view program) noexcept {
  constexpr std::string_view Message = ": non si può scrivere sull'uscita standard.\n";
  try {
    std::string line(program);
    line += Message;
    (void)writeAll(STDERR_FILENO, utf8Shown(line, localeCharset()), {.untilBreak = true});
  } catch (...) {
    // No memory for the line: the status still tells.
  }
}

void reserveStandardDescriptors() noexcept {
  constexpr int Modes[] = {O_RDONLY, O_RDONLY, O_WRONLY};
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open takes the lowest free descriptor, which is this one.
    const int reserved = ::open("/dev/null", Modes[fd]);
    if (reserved != fd && reserved >= 0) ::close(reserved);
  }
}

}  // namespace numeri
