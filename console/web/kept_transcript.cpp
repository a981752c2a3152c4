/*
 * Lines fill the beginning first, then the two halves of the end in turn. room() chooses the
 * piece, and keepLine() must follow it before the next room().
 */
#include "kept_transcript.h"

namespace numeri {

KeptTranscript::KeptTranscript(std::size_t keep) {
  head_.size = keep;
  ends_[0].size = keep / 2;
  ends_[1].size = keep / 2;
}

char* KeptTranscript::room(std::size_t maxBytes) {
  if (!target_->fits(maxBytes)) {
    // With older_ at 0 the end starts in ends_[1].
    if (target_ == &head_) target_ = &ends_[1 - older_];
    if (!target_->fits(maxBytes)) startEnd();
  }
  if (!target_->bytes) target_->bytes.reset(new char[target_->size]);
  return target_->bytes.get() + target_->used;
}

std::string_view KeptTranscript::piece(int which) const {
  switch (which) {
    case 0: return head_.text();
    case 1: return ends_[older_].text();
    case 2: return ends_[1 - older_].text();
    default: return {};
  }
}

void KeptTranscript::startEnd() {
  Piece& older = ends_[older_];
  // The first time, this half is still empty and adds 0.
  leftOut_ += older.lines;
  older.used = 0;
  older.lines = 0;
  target_ = &older;
  older_ = 1 - older_;
}

}  // namespace numeri
