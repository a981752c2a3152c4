/*
 * Gathers the dialogue's text, encoded character by character, in a fixed buffer that goes to the
 * descriptor when the next piece does not fit or on flush.
 */
#include "line_writer.h"

#include <algorithm>
#include <cstdint>

#include "write_all.h"

namespace numeri {

void LineWriter::put(std::string_view bytes) {
  // Pieces here are at most four bytes, so one always fits after the flush.
  if (held_.size() - used_ < bytes.size()) flush();
  std::copy(bytes.begin(), bytes.end(), held_.begin() + static_cast<std::ptrdiff_t>(used_));
  used_ += bytes.size();
}

void LineWriter::addText(std::string_view text) {
  for (const char ch : text) {
    char bytes[4];
    const int length = encodeIn(charset_, cp437Shown(static_cast<std::uint8_t>(ch), charset_), bytes);
    put({bytes, static_cast<std::size_t>(length)});
  }
}

void LineWriter::eraseText(int count) {
  for (int i = 0; i < count; ++i) put("\b \b");
}

void LineWriter::endLine() { put("\n"); }

void LineWriter::flush() {
  // A closed terminal: nothing more to show.
  (void)writeAll(fd_, {held_.data(), used_});
  // Emptied even when the write failed: the unsent bytes are dropped.
  used_ = 0;
}

}  // namespace numeri
