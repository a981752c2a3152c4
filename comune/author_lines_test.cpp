/*
 * Builds AuthorLines from a map standing in for the environment, and checks which lines the
 * variables replace and how their text is converted. Each test fills the map before constructing,
 * since the lookups happen in the constructor.
 */
#include "author_lines.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cp437.h"

namespace numeri {
namespace {

// The environment of a test: the variables a case sets.
std::map<std::string, std::string> environment;

// EnvironmentLookup is a plain function pointer and can carry no state, which is why the map lives
// at namespace scope. A variable set to nothing gives a pointer to an empty string, not nullptr.
const char* lookup(const char* name) {
  const auto found = environment.find(name);
  return found == environment.end() ? nullptr : found->second.c_str();
}

std::string utf8(std::string_view cp437) { return cp437ToUtf8(cp437); }

TEST(AuthorLines, EachFromItsVariableWhenSetElseAsBuilt) {
  environment = {};
  const AuthorLines built(lookup, Charset::Utf8);
  EXPECT_EQ(built.credits().signature, authorSignature);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(built.credits().contact[i], authorContact[i]) << i;

  // A variable set to nothing blanks its line; an unset one keeps the built line.
  environment = {{"NUMERI_AUTHOR_SIGNATURE", "Prof. Rossi"},
                 {"NUMERI_AUTHOR_CONTACT_1", "Classe 2ª B"},
                 {"NUMERI_AUTHOR_CONTACT_3", ""}};
  const AuthorLines set(lookup, Charset::Utf8);
  const AuthorCredits& credits = set.credits();
  EXPECT_EQ(credits.signature, "Prof. Rossi");
  EXPECT_EQ(utf8(credits.contact[0]), "Classe 2ª B");
  EXPECT_EQ(credits.contact[1], authorContact[1]);
  EXPECT_EQ(credits.contact[2], "");
}

TEST(AuthorLines, OutsideTextMadeSafeForTheScreen) {
  environment = {{"NUMERI_AUTHOR_SIGNATURE", "Universit\xE0"},
                 {"NUMERI_AUTHOR_CONTACT_1", "\x1b[2J\x1b]0;x\x07rossi"},
                 {"NUMERI_AUTHOR_CONTACT_2", std::string(300, 'a')}};
  // Read as Latin-1, byte E0 is à. Each control byte, two ESC and one BEL, becomes one question
  // mark while the printable rest of the sequence stays, and the 300 letters are cut to 80.
  const AuthorLines lines(lookup, Charset::Latin1);
  EXPECT_EQ(utf8(lines.credits().signature), "Università");
  EXPECT_EQ(lines.credits().contact[0], "?[2J?]0;x?rossi");
  EXPECT_EQ(lines.credits().contact[1], std::string(80, 'a'));
}

}  // namespace
}  // namespace numeri
