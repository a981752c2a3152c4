// Writes numprimi.fil: the first 4793 primes (2 .. 46349) as little-endian
// 32-bit records, with no header. Usage: make_prime_file OUTPUT
#include <array>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int PrimeCount = 4793;
constexpr int LargestPrime = 46349;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s FILE\n", argv[0]);
    return 2;
  }

  // The sieve of Eratosthenes up to the last prime. The loader checks the
  // file against a sieve of its own at every start, so a fault in either shows.
  static std::array<bool, LargestPrime + 1> composite{};
  std::array<unsigned char, PrimeCount * 4> bytes{};
  int count = 0;
  for (std::int32_t n = 2; n <= LargestPrime; ++n) {
    if (composite[n]) continue;
    for (std::int32_t multiple = n * 2; multiple <= LargestPrime; multiple += n) composite[multiple] = true;
    const auto bits = static_cast<std::uint32_t>(n);
    for (int k = 0; k < 4; ++k) bytes[count * 4 + k] = static_cast<unsigned char>(bits >> (8 * k));
    ++count;
  }
  if (count != PrimeCount) {
    std::fprintf(stderr, "%s: %d primes up to %d instead of %d\n", argv[0], count, LargestPrime, PrimeCount);
    return 1;
  }

  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  if (std::fclose(out) != 0 || !written) {
    std::perror(argv[1]);
    std::remove(argv[1]);
    return 1;
  }
  return 0;
}
