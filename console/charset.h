// The user's character set, for what the devices write and read. Texts stay
// CP437 inside; a character the set lacks is written in a plain form: a
// Latin-1 letter stays one where the set has it, else it loses its accent
// (è → e), ² becomes 2, and box drawing becomes + - | =.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "utf8_decoder.h"

namespace numeri {

enum class Charset {
  Utf8,    // every glyph of the code page
  Latin1,  // ISO-8859-1
  Ascii,   // the C locale, or a set we do not know
};

// The set of a codeset name as nl_langinfo(CODESET) gives it.
Charset charsetNamed(std::string_view codeset);
// The set of the current LC_CTYPE locale.
Charset localeCharset();

// The lines of a CP437 box-drawing byte, no arm for any other byte.
struct BoxArms {
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  bool doubleHorizontal = false;

  bool any() const { return up || down || left || right; }
};
BoxArms cp437BoxArms(std::uint8_t byte);

// The ASCII character that stands for a CP437 byte.
char cp437PlainForm(std::uint8_t byte);
// Whether the set has the glyph of a CP437 byte.
bool charsetHas(Charset charset, std::uint8_t byte);
// The character written for a CP437 byte: its glyph where the set has it,
// else its plain form.
char32_t cp437Shown(std::uint8_t byte, Charset charset);
// Writes the bytes of a character of the set (as cp437Shown gives) to out
// (room for 4 bytes); returns their number.
int encodeIn(Charset charset, char32_t ch, char* out);

// A UTF-8 text as the set writes it: a character the set has as it is, any
// other of the code page as cp437Shown gives it, the rest as '?'.
std::string utf8Shown(std::string_view utf8, Charset charset);

// Typed or piped bytes in the user's set, decoded to code points. Outside
// Latin-1, bytes are read as UTF-8, which holds ASCII.
class TextDecoder {
 public:
  explicit TextDecoder(Charset charset = Charset::Utf8) : latin1_(charset == Charset::Latin1) {}
  std::optional<char32_t> feed(std::uint8_t byte);
  void reset() { utf8_.reset(); }

 private:
  bool latin1_;
  Utf8Decoder utf8_;
};

}  // namespace numeri
