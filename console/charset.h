// The user's character set, for what the devices write and read. Texts stay
// CP437 inside; a character the set lacks is written in a plain form: a
// Latin-1 letter stays one where the set has it, else it loses its accent,
// box drawing becomes + - | =, and so on. Running text writes an accented
// vowel the set lacks as Italian does without accents, the vowel and an
// apostrophe (è → e'), so that no word changes its meaning.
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
// The character written for a CP437 byte in one cell: its glyph where the
// set has it, else its plain form.
char32_t cp437Shown(std::uint8_t byte, Charset charset);
// The vowel and apostrophe that stand for an accented vowel ("e'" for è),
// "" for any other byte.
std::string_view apostropheForm(std::uint8_t byte);
// Whether running text in the set writes some accented vowel in its
// apostrophe form.
bool needsApostrophes(Charset charset);
// Appends a CP437 byte of running text in the set's bytes: its glyph, the
// apostrophe form of an accented vowel the set lacks, else its plain form.
void appendShown(std::string& text, std::uint8_t byte, Charset charset);
// Writes the bytes of a character of the set (as cp437Shown gives) to out
// (room for 4 bytes); returns their number.
int encodeIn(Charset charset, char32_t ch, char* out);

// A UTF-8 text as the set writes it: a character the set has as it is, any
// other of the code page as appendShown gives it, the rest as '?'.
std::string utf8Shown(std::string_view utf8, Charset charset);

// A UTF-8 text, still in UTF-8, with each accented vowel the set lacks in its
// apostrophe form: for a text that a device writes in its own cells.
std::string utf8WithApostrophes(std::string_view utf8, Charset charset);

// Bytes in the set (another program's message), as UTF-8.
std::string utf8FromSet(std::string_view bytes, Charset charset);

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
