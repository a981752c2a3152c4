/*
 * Draws the opening screens directly on the console: clear, frame, then texts placed over it by
 * column and row. Texts are cut before they are centred, because the column arithmetic is unsigned
 * and relies on a bounded length. The two screens centre by different formulas, so each has its
 * own limit. Colours are set apart from the drawing, by initFramedScreens.
 */
#include "framed_screens.h"

#include <charconv>
#include <cstddef>

#include "key_press.h"

namespace numeri {

namespace {

constexpr std::size_t KitTextLimit = 80;
// The longest text that the title screen's (80 − L) div 2 still puts at column 1 or later.
constexpr std::size_t TitleTextLimit = 78;
constexpr int FrameTopRow = 1;
constexpr int FrameBottomRow = 24;
constexpr int FrameHalf = 40;

// Shortens the view without copying, so the caller's characters must outlive the result.
std::string_view cut(std::string_view text, std::size_t limit = KitTextLimit) {
  return text.substr(0, limit);
}

// A line joined from pieces into a fixed buffer, keeping only its first Limit characters.
template <std::size_t Limit>
class JoinedLine {
 public:
  // Characters past the limit are dropped silently, and once the line is full later pieces add
  // nothing.
  JoinedLine& operator<<(std::string_view piece) {
    for (char ch : piece) {
      if (length_ == Limit) break;
      chars_[length_++] = ch;
    }
    return *this;
  }
  JoinedLine& operator<<(std::int16_t number) {
    // An int16_t takes at most six characters, as in -32768, so the conversion always fits.
    std::array<char, 8> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    return *this << std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data()));
  }
  // Views the object's own buffer: use it only while the line exists, and take it again after
  // appending.
  std::string_view text() const { return {chars_.data(), length_}; }

 private:
  std::array<char, Limit> chars_{};
  std::size_t length_ = 0;
};

// Each border goes out as two texts of 40 characters.
constexpr std::array<char, FrameHalf> borderHalf(std::string_view first, std::string_view last) {
  std::array<char, FrameHalf> half{};
  half.fill("═"_cp[0]);
  half.front() = first[0];
  half.back() = last[0];
  return half;
}

// The inner ends, at columns 40 and 41, are plain bars, so the two halves meet without a seam.
constexpr auto TopLeftHalf = borderHalf("╔"_cp, "═"_cp);
constexpr auto TopRightHalf = borderHalf("═"_cp, "╗"_cp);
constexpr auto BottomLeftHalf = borderHalf("╚"_cp, "═"_cp);
constexpr auto BottomRightHalf = borderHalf("═"_cp, "╝"_cp);

void writeBorder(Console& console, int row, const std::array<char, FrameHalf>& left,
                 const std::array<char, FrameHalf>& right) {
  console.moveCursor(1, row);
  console.writeText({left.data(), left.size()});
  console.writeText({right.data(), right.size()});
}

// One column left of centerColumn for even lengths: 10 characters start at 35 here and at 36
// there. 78 characters give column 1 but 80 would give 0, so callers cut to TitleTextLimit first.
std::uint8_t titleColumn(std::string_view text) {
  return static_cast<std::uint8_t>((ScreenColumns - text.size()) / 2);
}

}  // namespace

void initFramedScreens(Console& console) {
  console.setTextColor(White);
  console.setBackground(0);
}

std::uint8_t centerColumn(std::string_view text) {
  // The cut keeps the unsigned subtraction from wrapping round: at 80 characters it is 82 − 80,
  // giving column 1.
  return static_cast<std::uint8_t>((ScreenColumns + 2 - cut(text).size()) / 2);
}

void writeCentered(Console& console, std::int8_t row, std::string_view text) {
  text = cut(text);
  console.moveCursor(centerColumn(text), row);
  console.writeText(text);
  // On the bottom row a line end would scroll the screen, so none is written there.
  if (row < ScreenRows) console.writeLine();
}

void setCursorVisible(Console& console, bool visible) { console.showCursor(visible); }

void drawScreenFrame(Console& console) {
  writeBorder(console, FrameTopRow, TopLeftHalf, TopRightHalf);
  // Only rows 2 to 23 get side bars; the corners belong to the borders on rows 1 and 24.
  for (int row = FrameTopRow + 1; row < FrameBottomRow; ++row) {
    console.moveCursor(1, row);
    console.writeText("║"_cp);
    console.moveCursor(ScreenColumns, row);
    console.writeText("║"_cp);
  }
  // Its last character, at column 80 of row 24, leaves the cursor on row 25 unscrolled.
  writeBorder(console, FrameBottomRow, BottomLeftHalf, BottomRightHalf);
}

void showCreditsScreen(Console& console, std::string_view title, std::string_view version,
                       std::string_view year, const AuthorCredits& author) {
  title = cut(title);
  version = cut(version);
  year = cut(year);
  console.clearScreen();
  drawScreenFrame(console);

  console.moveCursor(centerColumn(title), 10);
  console.writeText(title);

  // The fixed words take 13 of the 80 characters. The signature comes last, so it is the first to
  // be shortened when the version or year is long.
  JoinedLine<KitTextLimit> line;
  line << "vers. " << version << " (" << year << ") by " << author.signature;
  console.moveCursor(centerColumn(line.text()), 11);
  console.writeText(line.text());

  constexpr std::string_view AddressHeading = "Indirizzo dell'autore:";
  console.moveCursor(centerColumn(AddressHeading), 14);
  console.writeText(AddressHeading);
  int row = 15;
  for (std::string_view contact : author.contact) {
    contact = cut(contact);
    // The row advances even for an empty contact line, so the three lines keep rows 15, 16 and 17
    // whichever are blank.
    console.moveCursor(centerColumn(contact), row++);
    console.writeText(contact);
  }
}

void showTitleScreen(Console& console, std::string_view title, std::int16_t year,
                     std::string_view signature) {
  console.clearScreen();
  drawScreenFrame(console);

  title = cut(title, TitleTextLimit);
  console.moveCursor(titleColumn(title), 10);
  console.writeText(title);

  // With a four-digit year the prefix takes 8 characters, leaving 70 for the signature.
  JoinedLine<TitleTextLimit> credit;
  credit << "(C)" << year << " " << signature;
  console.moveCursor(titleColumn(credit.text()), 12);
  console.writeText(credit.text());

  // The prompt is 27 characters long, so column 26 is what (80 − 27) div 2 gives.
  console.moveCursor(26, 22);
  console.writeText("Premi un tasto per iniziare");
  waitForKeyPress(console);
}

}  // namespace numeri
