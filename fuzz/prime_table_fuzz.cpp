// The prime table loader on arbitrary file contents. It must load exactly
// when the first 19172 bytes are the genuine table, whatever follows them, and
// otherwise refuse with an Italian message that names the file.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "break_key.h"
#include "console.h"
#include "prime_table.h"
#include "program_basics.h"
#include "transcript.h"
#include "watched_device.h"

namespace {

constexpr std::size_t TableBytes = 4793 * 4;

// The first 4793 primes by trial division, as little-endian 32-bit records.
std::array<unsigned char, TableBytes> genuineTable() {
  std::array<unsigned char, TableBytes> bytes{};
  std::size_t at = 0;
  for (std::uint32_t n = 2; at < TableBytes; ++n) {
    bool prime = true;
    for (std::uint32_t d = 2; d * d <= n && prime; ++d) prime = n % d != 0;
    if (!prime) continue;
    for (int k = 0; k < 4; ++k) bytes[at++] = static_cast<unsigned char>(n >> (8 * k));
  }
  return bytes;
}

// A directory of this process's own for the file under test.
std::filesystem::path scratchDirectory() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/numeri-fuzz-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  static const std::filesystem::path directory = pattern;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  });
  return directory;
}

[[noreturn]] void failed(const std::string& what) {
  std::fprintf(stderr, "prime table: %s\n", what.c_str());
  std::abort();
}

// Italian, for a reader: a sentence that names the file, in words the
// loader's messages are made of.
void checkMessage(const std::string& message, const std::filesystem::path& file) {
  if (message.empty()) failed("an empty message");
  if (const std::string fault = numeri::fuzz::messageFault(message); !fault.empty())
    failed("a message that is no plain text: " + fault);
  if (message.find(file.string()) == std::string::npos) failed("a message that does not name the file: " + message);
  bool italian = false;
  for (const char* word : {"il ", "Il ", "non ", "Non ", "è ", "dei ", "del ", "numeri primi"})
    italian = italian || message.find(word) != std::string::npos;
  if (!italian || message.back() != '.') failed("a message that is not an Italian sentence: " + message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path directory = scratchDirectory();
  static const std::filesystem::path file = directory / numeri::PrimeFileName;
  static const auto genuine = genuineTable();
  {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr || std::fwrite(data, 1, size, out) != size || std::fclose(out) != 0) failed("cannot write " + file.string());
  }
  const bool isGenuine = size >= TableBytes && std::memcmp(data, genuine.data(), TableBytes) == 0;

  numeri::clearBreak();
  numeri::WatchedDevice device;
  numeri::PrimeTable table;
  bool loaded = false;
  std::string message;
  {
    numeri::Console console(device);
    try {
      numeri::loadPrimeTable(console, "CARICAMENTO", 35, table, {directory});
      loaded = true;
    } catch (const numeri::FatalError& error) {
      message = error.what();
    }
    if (const std::string fault = numeri::screenFault(console.screen()); !fault.empty()) failed("screen fault: " + fault);
  }
  if (!device.fault().empty()) failed("screen fault: " + device.fault());
  if (loaded != isGenuine) failed(loaded ? "a damaged table loaded" : "the genuine table refused: " + message);
  if (loaded) {
    for (int i = 1; i <= numeri::PrimeCount; ++i) {
      std::uint32_t record = 0;
      std::memcpy(&record, genuine.data() + 4 * (i - 1), 4);
      if (table[i] != static_cast<std::int32_t>(record)) failed("entry " + std::to_string(i) + " wrong");
    }
  } else {
    checkMessage(message, file);
  }
  return 0;
}
