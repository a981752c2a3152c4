// The one output file of a build tool, named by its only argument; a usage
// or the reason on standard error and nothing when it cannot be opened.
#pragma once

#include <cstdio>

inline std::FILE* openOutputFile(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s FILE\n", argv[0]);
    return nullptr;
  }
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) std::perror(argv[1]);
  return out;
}
