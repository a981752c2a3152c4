// pty_record RECORD_FILE PROGRAM [ARG...]: runs PROGRAM on a pseudo-terminal of
// the same size as this one, passes the keys through and shows its output,
// then writes to RECORD_FILE the bytes the program sent to its terminal, all
// at once when it has ended. Exits with the program's status.
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "write_all.h"

namespace {

// Copies keys in and output out until the program closes its terminal; the
// output is kept.
std::string relay(int master) {
  std::string sent;
  char buffer[65536];
  bool keysOpen = true;
  for (;;) {
    pollfd fds[2] = {{master, POLLIN, 0}, {STDIN_FILENO, static_cast<short>(keysOpen ? POLLIN : 0), 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[0].revents != 0) {
      const ssize_t got = ::read(master, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;  // EIO: every copy of the terminal is closed
      sent.append(buffer, static_cast<std::size_t>(got));
      (void)numeri::writeAll(STDOUT_FILENO, {buffer, static_cast<std::size_t>(got)});
    }
    if (keysOpen && fds[1].revents != 0) {
      const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
      if (got <= 0)
        keysOpen = false;
      else
        (void)numeri::writeAll(master, {buffer, static_cast<std::size_t>(got)});
    }
  }
  return sent;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "Uso: pty_record FILE_REGISTRAZIONE PROGRAMMA [ARGOMENTI...]\n");
    return 2;
  }
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  termios outer{};
  const bool onTerminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &outer) == 0;
  if (onTerminal) ::ioctl(STDIN_FILENO, TIOCGWINSZ, &size);

  int master = -1;
  const pid_t child = ::forkpty(&master, nullptr, onTerminal ? &outer : nullptr, &size);
  if (child < 0) {
    std::perror("pty_record: forkpty");
    return 1;
  }
  if (child == 0) {
    ::execvp(argv[2], argv + 2);
    std::perror("pty_record: exec");
    _exit(127);
  }

  // Keys go to the program as typed; its own terminal does the echoing.
  if (onTerminal) {
    termios raw = outer;
    ::cfmakeraw(&raw);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }
  const std::string sent = relay(master);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (onTerminal) ::tcsetattr(STDIN_FILENO, TCSANOW, &outer);

  // Under another name first: the file appears whole, when the program has ended.
  const std::string partial = std::string(argv[1]) + ".part";
  if (FILE* out = std::fopen(partial.c_str(), "wb")) {
    const bool written = std::fwrite(sent.data(), 1, sent.size(), out) == sent.size();
    if (std::fclose(out) == 0 && written) std::rename(partial.c_str(), argv[1]);
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}
