// The session's text that the page copies, saves and shows: the rows that
// scrolled away or were cleared, as UTF-8 lines, kept in the module's memory
// and decoded only when the page asks for them. Of a long session (a long
// expansion sends hundreds of millions of characters) it keeps the beginning
// and the end, each up to `keep` bytes of whole rows, and counts the rows
// between: the page's memory stays bounded, and copying or saving always works.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace numeri {

class KeptTranscript {
 public:
  static constexpr std::size_t DefaultKeep = 2 * 1024 * 1024;

  explicit KeptTranscript(std::size_t keep = DefaultKeep);
  // It points into itself (the piece that takes the next line).
  KeptTranscript(const KeptTranscript&) = delete;
  KeptTranscript& operator=(const KeptTranscript&) = delete;

  // Where the next line goes, with room for maxBytes (at most keep / 2);
  // keepLine then says how many of them it took, its line end included.
  char* room(std::size_t maxBytes);
  void keepLine(std::size_t bytes) { target_->used += bytes; ++target_->lines; }

  // The kept text in order: piece 0 is the beginning, 1 and 2 the end;
  // the rows left out were between 0 and 1.
  std::string_view piece(int which) const;
  // The rows left out between the beginning and the end.
  std::uint64_t leftOut() const { return leftOut_; }

 private:
  // Whole rows, in a buffer taken when its first row comes: a short session
  // needs none of the end's.
  struct Piece {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    std::size_t used = 0;
    std::uint64_t lines = 0;
    std::string_view text() const { return {bytes.get(), used}; }
    bool fits(std::size_t more) const { return size - used >= more; }
  };

  void startEnd();

  Piece head_;
  // The end in two halves: when the newer is full, the older's rows are left
  // out and it takes the newer's place, one step a half rather than one a row.
  Piece ends_[2];
  int older_ = 0;
  // The beginning until a line may not fit there, then the end's newer half.
  Piece* target_ = &head_;
  std::uint64_t leftOut_ = 0;
};

}  // namespace numeri
