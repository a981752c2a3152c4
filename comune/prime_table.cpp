#include "prime_table.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "known_primes.h"
#include "program_basics.h"
#include "quoted_text.h"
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

// The file as a descriptor that never blocks: its waits go through the
// console, which keeps the screen drawn and the break key working.
class PrimeFile {
 public:
  PrimeFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  ~PrimeFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  PrimeFile(PrimeFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}
  PrimeFile(const PrimeFile&) = delete;
  PrimeFile& operator=(const PrimeFile&) = delete;
  PrimeFile& operator=(PrimeFile&&) = delete;

  int fd() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }
  bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
  std::filesystem::path path_;
};

// A path as a message shows it: the directory may hold anything.
std::string quoted(const std::filesystem::path& path) {
  return quotedText(path.string(), localeCharset());
}

[[noreturn]] void unreadable(const std::filesystem::path& path) {
  throw FatalError("Il file " + quoted(path) + " non si può leggere.");
}

// The first directory holding the file wins; one that holds it but cannot
// open it is an error, not a reason to look further.
PrimeFile openPrimeFile(const std::vector<std::filesystem::path>& directories) {
  std::string searched;
  for (const auto& directory : directories) {
    auto path = directory / PrimeFileName;
    // Not blocking: a FIFO opens at once, and is then waited for like any file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      PrimeFile file(fd, std::move(path));
      struct stat status{};
      if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) unreadable(file.path());
      return file;
    }
    if (errno != ENOENT && errno != ENOTDIR) unreadable(path);
    searched += (searched.empty() ? "" : ", ") + quoted(directory);
  }
  throw FatalError("Non trovo il file " + std::string(PrimeFileName) +
                   " con la tabella dei numeri primi; l'ho cercato in: " + searched + ".");
}

std::int32_t decodeRecord(const unsigned char* bytes) {
  std::uint32_t bits = 0;
  for (int k = PrimeRecordBytes - 1; k >= 0; --k) bits = (bits << 8) | bytes[k];
  return static_cast<std::int32_t>(bits);
}

// A wrong entry would give wrong factorizations, or a divisor of 0: every
// entry must be the prime the sieve gives in its place.
void checkPrimes(const PrimeTable& table, const std::filesystem::path& path) {
  for (int i = 1; i <= PrimeCount; ++i) {
    const std::int32_t n = KnownPrimes[static_cast<std::size_t>(i - 1)];
    if (table[i] != n) {
      throw FatalError("Il file " + quoted(path) + " è danneggiato: il numero primo n. " +
                       std::to_string(i) + " dovrebbe essere " + std::to_string(n) + ", non " +
                       std::to_string(table[i]) + ".");
    }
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

void readPrimeTable(PrimeTable& table, const std::vector<std::filesystem::path>& directories,
                    const std::function<void(int)>& waitForFile,
                    const std::function<void(int)>& onRecord) {
  PrimeFile prime = openPrimeFile(directories);
  std::array<unsigned char, PrimeCount * PrimeRecordBytes> bytes{};
  std::size_t got = 0;
  int record = 0;
  while (record < PrimeCount) {
    if (waitForFile) {
      waitForFile(prime.fd());
    } else {
      pollfd ready{prime.fd(), POLLIN, 0};
      ::poll(&ready, 1, -1);
    }
    const ssize_t read = ::read(prime.fd(), bytes.data() + got, bytes.size() - got);
    if (read < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (read < 0) unreadable(prime.path());
    if (read == 0) {
      throw FatalError("Il file " + quoted(prime.path()) + " è incompleto: contiene solo " +
                       std::to_string(record) + " dei " + std::to_string(PrimeCount) +
                       " numeri primi.");
    }
    got += static_cast<std::size_t>(read);
    for (; record < PrimeCount && (record + 1) * PrimeRecordBytes <= static_cast<int>(got); ++record) {
      table[record + 1] = decodeRecord(&bytes[static_cast<std::size_t>(record) * PrimeRecordBytes]);
      if (onRecord) onRecord(PrimeCount - (record + 1));
    }
  }
  if (!prime.close()) unreadable(prime.path());
  checkPrimes(table, prime.path());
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

  // What is on the screen is seen before anything can block on the file.
  console.showNow();
  readPrimeTable(
      table, directories, [&](int fd) { console.waitForFile(fd); },
      [&](int left) {
        // The blank erases the digit left over when the count gets shorter.
        console.moveCursor(CountdownColumn, CountdownRow);
        writeNumber(console, left);
        console.writeText(" ");
      });
}

}  // namespace numeri
