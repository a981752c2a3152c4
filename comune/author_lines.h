// The author's lines on the framed screens of periodo, sviluppo and crivello.
// A teacher sets them without a rebuild: each comes from its environment
// variable when that is set (the page sets the variables from its settings
// file), else from the build settings.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "author_settings.h"
#include "charset.h"

namespace numeri {

// The signature and the three lines of the contact block (CP437).
struct AuthorCredits {
  std::string_view signature;
  std::array<std::string_view, 3> contact;
};

inline constexpr AuthorCredits BuiltAuthor{authorSignature, authorContact};

// The variables, in the order signature, first, second, third contact line;
// the same names as the build settings.
inline constexpr std::array<const char*, 4> AuthorVariables = {
    "NUMERI_AUTHOR_SIGNATURE", "NUMERI_AUTHOR_CONTACT_1", "NUMERI_AUTHOR_CONTACT_2",
    "NUMERI_AUTHOR_CONTACT_3"};

// A variable's value, or nullptr when it is not set.
using EnvironmentLookup = const char* (*)(const char* name);

// Each line from its variable when that is set (an empty value is an empty
// line), read in charset and made safe for the screen, at most 80
// characters; else the built line, which takes no copy: with no variable
// set nothing is allocated.
class AuthorLines {
 public:
  AuthorLines(EnvironmentLookup lookup, Charset charset);
  // The credits view the lines kept here.
  AuthorLines(const AuthorLines&) = delete;
  AuthorLines& operator=(const AuthorLines&) = delete;

  const AuthorCredits& credits() const { return credits_; }

 private:
  std::array<std::string, AuthorVariables.size()> values_;  // of the variables set
  AuthorCredits credits_;
};

// This process's lines, from its environment in the locale's set, read once.
const AuthorCredits& authorCredits();

}  // namespace numeri
