/*
 * Builds a notice from two paragraphs, the size the terminal has now and a request to enlarge it,
 * and lays them out for a given number of columns and rows. Each paragraph is put into the
 * charset's form before it is wrapped, since an apostrophe adds a column. Widths are counted in
 * characters of the UTF-8 text, one column each, never in bytes. Both public functions differ only
 * in the request they pass to noticeLines.
 */
#include "terminal_notice.h"

#include <string_view>

#include "screen.h"

namespace numeri {

namespace {

// UTF-8 bytes after a character's first have the form 10xxxxxx, so "è", two bytes, counts as one.
bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The number of characters of a UTF-8 text.
int widthOf(std::string_view text) {
  int width = 0;
  for (const char c : text) width += continuationByte(c) ? 0 : 1;
  return width;
}

// The first `count` characters of a UTF-8 text.
std::string_view prefixOf(std::string_view text, int count) {
  std::size_t end = 0;
  for (int taken = 0; end < text.size(); ++end) {
    // Only a first byte raises taken, so the cut falls before character number count and never
    // inside one: "finestra" with 4 stops at index 4 and gives "fine".
    if (!continuationByte(text[end]) && taken++ == count) break;
  }
  return text.substr(0, end);
}

// The width must be at least 1: with 0 the piece cut off below would be empty and the loop would
// not end. noticeLines returns early for less.
void wrapInto(std::vector<std::string>& lines, std::string_view paragraph, int width) {
  std::string line;
  std::size_t start = 0;
  while (start < paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    std::string_view word = paragraph.substr(start, end - start);
    start = end + 1;
    // What remains after the cuts fits and is placed like any other word, so a following word may
    // share its line.
    while (widthOf(word) > width) {  // no room even alone: cut it
      if (!line.empty()) lines.push_back(std::move(line));
      // A moved-from string has no specified content, so it is cleared before it is used again.
      line.clear();
      const std::string_view piece = prefixOf(word, width);
      lines.emplace_back(piece);
      word.remove_prefix(piece.size());
    }
    if (word.empty()) continue;
    // The 1 is the space that would join the word to the line.
    if (!line.empty() && widthOf(line) + 1 + widthOf(word) > width) {
      lines.push_back(std::move(line));
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(std::move(line));
}

std::vector<std::string> noticeLines(int columns, int rows, const std::string& request,
                                     Charset charset) {
  std::vector<std::string> lines;
  if (columns < 1 || rows < 1) return lines;
  const std::string size = std::to_string(columns) + " colonne per " + std::to_string(rows) +
                           " righe.";
  wrapInto(lines, utf8WithApostrophes("La finestra è troppo piccola: " + size, charset), columns);
  wrapInto(lines, utf8WithApostrophes(request, charset), columns);
  if (static_cast<int>(lines.size()) > rows) lines.resize(static_cast<std::size_t>(rows));
  return lines;
}

std::string neededSize() {
  return std::to_string(ScreenColumns) + " colonne e " + std::to_string(ScreenRows) + " righe";
}

}  // namespace

std::vector<std::string> sizeNotice(int columns, int rows, Charset charset) {
  return noticeLines(columns, rows,
                     "Ingrandisci la finestra ad almeno " + neededSize() + " per continuare.", charset);
}

std::vector<std::string> windowNotice(int columns, int rows, Charset charset) {
  return noticeLines(columns, rows,
                     "Vedrai solo una parte dello schermo, intorno al cursore: ingrandisci la "
                     "finestra ad almeno " + neededSize() + " per vederlo tutto.",
                     charset);
}

}  // namespace numeri
