/* The decimal digits of n/d as sviluppo works them, written plainly: blocks
 * of 320 digits on eight remainder chains started 40 digits apart, each digit
 * one product by a reciprocal of 2^60 worked out once and its remainder from
 * a table of the divisor's multiples, the digits put straight into rows of 80
 * in a large buffer. What the algorithm costs with nothing around it.
 * Usage: eight_chains N D K (0 <= N, 1 <= D <= 214748365, 0 <= K). */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

enum { Lanes = 8, LaneDigits = 40, BlockDigits = Lanes * LaneDigits, Columns = 80 };

static char out[1 << 16];
static size_t used;
static int column;

static void put_digits(const char *digits, int count) {
  while (count > 0) {
    int piece = Columns - column;
    if (piece > count) piece = count;
    if (used + (size_t)piece + 1 > sizeof out) {
      fwrite(out, 1, used, stdout);
      used = 0;
    }
    for (int i = 0; i < piece; ++i) out[used + (size_t)i] = digits[i];
    used += (size_t)piece;
    column += piece;
    digits += piece;
    count -= piece;
    if (column == Columns) {
      out[used++] = '\n';
      column = 0;
    }
  }
}

int main(int argc, char **argv) {
  if (argc != 4) return 2;
  const uint64_t d = (uint64_t)atoll(argv[2]);
  const int64_t k = atoll(argv[3]);
  uint64_t r = (uint64_t)atoll(argv[1]) % d;
  const uint64_t reciprocal = ((UINT64_C(1) << 60) - 1) / d + 1;
  uint64_t multiple[10];
  for (uint64_t q = 0; q < 10; ++q) multiple[q] = q * d;
  uint64_t jump = 1, jumps[Lanes];
  for (int i = 0; i < LaneDigits; ++i) jump = jump * 10 % d;
  jumps[0] = 1;
  for (int j = 1; j < Lanes; ++j) jumps[j] = jumps[j - 1] * jump % d;

  char block[BlockDigits];
  int64_t i = 0;
  for (; k - i >= BlockDigits; i += BlockDigits) {
    uint64_t chain[Lanes];
    for (int j = 0; j < Lanes; ++j) chain[j] = r * jumps[j] % d;
    for (int step = 0; step < LaneDigits; ++step) {
      for (int j = 0; j < Lanes; ++j) {
        const uint64_t t = chain[j] * 10;
        const uint64_t q = (t * reciprocal) >> 60;
        chain[j] = t - multiple[q];
        block[j * LaneDigits + step] = (char)('0' + q);
      }
    }
    r = chain[Lanes - 1];
    put_digits(block, BlockDigits);
  }
  for (; i < k; ++i) {
    const uint64_t t = r * 10;
    const uint64_t q = (t * reciprocal) >> 60;
    const char digit = (char)('0' + q);
    r = t - multiple[q];
    put_digits(&digit, 1);
  }
  out[used++] = '\n';
  fwrite(out, 1, used, stdout);
  return fflush(stdout) == 0 ? 0 : 1;
}
