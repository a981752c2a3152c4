/* The decimal digits of n/d as a first program would write them: one 64-bit
 * division per digit, the digits in rows of 80 on standard output.
 * Usage: division_per_digit N D K (0 <= N, 1 <= D < 2^31, 0 <= K). */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv) {
  if (argc != 4) return 2;
  const int64_t d = atoll(argv[2]);
  const int64_t k = atoll(argv[3]);
  int64_t r = atoll(argv[1]) % d;
  char row[81];
  int column = 0;
  for (int64_t i = 0; i < k; ++i) {
    const int64_t t = r * 10;
    row[column++] = (char)('0' + t / d);
    r = t % d;
    if (column == 80) {
      row[80] = '\n';
      fwrite(row, 1, 81, stdout);
      column = 0;
    }
  }
  row[column++] = '\n';
  fwrite(row, 1, (size_t)column, stdout);
  return fflush(stdout) == 0 ? 0 : 1;
}
