#include "line_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <unistd.h>

#include "device.h"

namespace numeri {

void LineWriter::put(std::string_view bytes) {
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
  std::string_view bytes(held_.data(), used_);
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd_, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0 && errno == EAGAIN) {
      pollfd room{fd_, POLLOUT, 0};
      ::poll(&room, 1, WaitForever);
      continue;
    }
    if (wrote <= 0) break;  // a closed terminal: nothing more to show
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  used_ = 0;
}

}  // namespace numeri
