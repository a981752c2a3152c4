// Runs a program's command-line form in memory: the arguments in, the lines
// of standard output and standard error and the status out.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "line_output.h"

namespace numeri::testing {

struct LineRun {
  std::vector<std::string> out;
  std::vector<std::string> err;
  int status = 0;
};

inline std::vector<std::string> splitLines(const char* text, std::size_t size) {
  std::vector<std::string> lines;
  std::istringstream stream(std::string(text, size));
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// answer(arguments, out) with out writing to memory.
template <class Answer>
LineRun runLine(std::string_view program, std::vector<std::string> arguments, Answer&& answer,
                Charset charset = Charset::Utf8) {
  char* outText = nullptr;
  char* errText = nullptr;
  std::size_t outSize = 0;
  std::size_t errSize = 0;
  std::FILE* out = open_memstream(&outText, &outSize);
  std::FILE* err = open_memstream(&errText, &errSize);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  LineOutput line(program, charset, out, err);
  answer(std::span<char* const>(argv.data(), argv.size()), line);
  std::fclose(out);
  std::fclose(err);
  LineRun run{splitLines(outText, outSize), splitLines(errText, errSize), line.status()};
  std::free(outText);
  std::free(errText);
  return run;
}

}  // namespace numeri::testing
