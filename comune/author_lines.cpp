/*
 * Fills the credits with the built lines, then puts the text of each variable that is set in place
 * of its line. The process-wide copy is made on the first call and kept.
 */
#include "author_lines.h"

#include <cstdlib>

#include "quoted_text.h"

namespace numeri {

namespace {

// No more fits on a row of the screen.
constexpr std::size_t LongestLine = 80;

}  // namespace

AuthorLines::AuthorLines(EnvironmentLookup lookup, Charset charset) : credits_(BuiltAuthor) {
  for (std::size_t i = 0; i < AuthorVariables.size(); ++i) {
    const char* value = lookup(AuthorVariables[i]);
    if (value == nullptr) continue;
    values_[i] = screenText(value, charset, LongestLine);
    (i == 0 ? credits_.signature : credits_.contact[i - 1]) = values_[i];
  }
}

const AuthorCredits& authorCredits() {
  static const AuthorLines lines(
      [](const char* name) -> const char* { return std::getenv(name); }, localeCharset());
  return lines.credits();
}

}  // namespace numeri
