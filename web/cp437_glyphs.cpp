// Writes every glyph of code page 437 as UTF-8 text, the characters the
// page's font must hold. Usage: cp437_glyphs OUTPUT
#include <cstdio>

#include "cp437.h"
#include "output_file.h"

int main(int argc, char** argv) {
  std::FILE* out = openOutputFile(argc, argv);
  if (out == nullptr) return 1;
  char encoded[4];
  for (const char32_t glyph : numeri::Cp437Glyphs)
    std::fwrite(encoded, 1, static_cast<std::size_t>(numeri::encodeUtf8(glyph, encoded)), out);
  // The cursor's underline.
  std::fputs("_", out);
  return std::fclose(out) == 0 ? 0 : 1;
}
