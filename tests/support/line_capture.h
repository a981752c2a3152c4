// Runs a program's command-line form in memory: the arguments in, the lines
// of standard output and standard error and the status out.
#pragma once

#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "line_output.h"

namespace numeri::testing {

struct LineRun {
  std::vector<std::string> out;
  std::vector<std::string> err;
  int status = 0;
};

inline std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// A file in memory for an output: never full, read back whole.
class MemoryFile {
 public:
  MemoryFile() : fd_(::memfd_create("output", MFD_CLOEXEC)) {}
  ~MemoryFile() { ::close(fd_); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  int fd() const { return fd_; }
  std::string text() const {
    std::string text;
    char block[4096];
    for (ssize_t n; (n = ::pread(fd_, block, sizeof block, static_cast<off_t>(text.size()))) > 0;)
      text.append(block, static_cast<std::size_t>(n));
    return text;
  }

 private:
  int fd_;
};

// answer(arguments, out) with out writing to memory.
template <class Answer>
LineRun runLine(std::string_view program, std::vector<std::string> arguments, Answer&& answer,
                Charset charset = Charset::Utf8) {
  MemoryFile out;
  MemoryFile err;
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  LineOutput line(program, charset, out.fd(), err.fd());
  answer(std::span<char* const>(argv.data(), argv.size()), line);
  return LineRun{splitLines(out.text()), splitLines(err.text()), line.status()};
}

}  // namespace numeri::testing
