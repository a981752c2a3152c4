#include "prime_table.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

#include "program_basics.h"
#include "text_io.h"

#ifndef NUMERI_DATA_DIR
#define NUMERI_DATA_DIR "/usr/local/share/numeri"
#endif
#ifndef NUMERI_DATA_DIR_FROM_BIN
#define NUMERI_DATA_DIR_FROM_BIN "../share/numeri"
#endif

namespace numeri {

namespace {

constexpr int TitleRow = 5;
constexpr int CountdownRow = 12;
constexpr int SentenceColumn = 12;
constexpr int CountdownColumn = 50;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

struct PrimeFile {
  File file;
  std::filesystem::path path;
};

[[noreturn]] void unreadable(const std::filesystem::path& path) {
  throw FatalError("Il file " + path.string() + " non si può leggere.");
}

// The first directory holding the file wins; one that holds it but cannot
// open it is an error, not a reason to look further.
PrimeFile openPrimeFile(const std::vector<std::filesystem::path>& directories) {
  std::string searched;
  for (const auto& directory : directories) {
    auto path = directory / PrimeFileName;
    errno = 0;
    File file(std::fopen(path.c_str(), "rb"));
    if (file) return {std::move(file), std::move(path)};
    if (errno != ENOENT && errno != ENOTDIR) unreadable(path);
    searched += (searched.empty() ? "" : ", ") + directory.string();
  }
  throw FatalError("Non trovo il file " + std::string(PrimeFileName) +
                   " con la tabella dei numeri primi; l'ho cercato in: " + searched + ".");
}

std::int32_t decodeRecord(const std::array<unsigned char, PrimeRecordBytes>& bytes) {
  std::uint32_t bits = 0;
  for (int k = PrimeRecordBytes - 1; k >= 0; --k) bits = (bits << 8) | bytes[k];
  return static_cast<std::int32_t>(bits);
}

// A wrong entry would give wrong factorizations, or a divisor of 0. A sieve up
// to the last prime of the table gives every expected entry in turn.
void checkPrimes(const PrimeTable& table, const std::filesystem::path& path) {
  constexpr std::int32_t LastPrime = 46349;
  std::array<bool, LastPrime + 1> composite{};
  int i = 1;
  for (std::int32_t n = 2; n <= LastPrime; ++n) {
    if (composite[n]) continue;
    if (table[i] != n) {
      throw FatalError("Il file " + path.string() + " è danneggiato: al posto " + std::to_string(i) +
                       " c'è " + std::to_string(table[i]) + " invece del numero primo " +
                       std::to_string(n) + ".");
    }
    ++i;
    if (n > LastPrime / n) continue;  // no multiples left to strike
    for (std::int32_t multiple = n * n; multiple <= LastPrime; multiple += n)
      composite[multiple] = true;
  }
}

}  // namespace

std::vector<std::filesystem::path> standardPrimeFileDirectories() {
  std::vector<std::filesystem::path> directories;
  const auto add = [&](std::filesystem::path directory) {
    for (const auto& known : directories)
      if (known == directory) return;
    directories.push_back(std::move(directory));
  };
  std::error_code error;
  auto current = std::filesystem::current_path(error);
  add(error ? std::filesystem::path(".") : current);
  add(NUMERI_DATA_DIR);  // defined by the build: where cmake --install puts the file
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    // An installed tree under another prefix (cmake --install --prefix, the .deb).
    add((executable.parent_path() / NUMERI_DATA_DIR_FROM_BIN).lexically_normal());
    // A build tree: the file is generated beside the programs.
    add(executable.parent_path());
  }
  return directories;
}

void loadPrimeTable(Console& console, std::string_view title, int titleColumn, PrimeTable& table,
                    const std::vector<std::filesystem::path>& directories) {
  console.clearScreen();
  console.moveCursor(titleColumn, TitleRow);
  console.writeText(title);
  console.moveCursor(SentenceColumn, CountdownRow);
  console.writeText("Per favore, attendi...   Devo leggere ");
  writeNumber(console, PrimeCount);
  console.writeText(" numeri primi!");

  PrimeFile prime = openPrimeFile(directories);
  for (int i = 1; i <= PrimeCount; ++i) {
    std::array<unsigned char, PrimeRecordBytes> bytes{};
    if (std::fread(bytes.data(), 1, bytes.size(), prime.file.get()) != bytes.size()) {
      if (std::ferror(prime.file.get())) unreadable(prime.path);
      throw FatalError("Il file " + prime.path.string() + " è incompleto: contiene solo " +
                       std::to_string(i - 1) + " dei " + std::to_string(PrimeCount) + " numeri primi.");
    }
    table[i] = decodeRecord(bytes);
    // The blank erases the digit left over when the count gets shorter.
    console.moveCursor(CountdownColumn, CountdownRow);
    writeNumber(console, PrimeCount - i);
    console.writeText(" ");
  }
  const bool closed = std::fclose(prime.file.release()) == 0;
  if (!closed) unreadable(prime.path);
  checkPrimes(table, prime.path);
}

}  // namespace numeri
