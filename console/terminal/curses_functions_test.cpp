#include "curses_functions.h"

#include <gtest/gtest.h>

#include <string>

#include "program_basics.h"

namespace numeri {
namespace {

TEST(Curses, ALibraryThatCannotServeIsAFatalErrorNamingIt) {
  const struct {
    const char* library;
    const char* message;
  } cases[] = {
      {"libnumeri-assente.so.0", "La libreria del terminale libnumeri-assente.so.0 non si può caricare."},
      // A library that loads but is not ncursesw lacks the first function of the table.
      {"libm.so.6", "La libreria del terminale libm.so.6 non ha assume_default_colors."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.library);
    try {
      loadCurses(c.library);
      ADD_FAILURE() << "loaded";
    } catch (const FatalError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace numeri
