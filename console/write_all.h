// Writing all of some bytes to a file that may be slow to take them: a full
// pipe, a terminal that does not drain, a descriptor left non-blocking by
// whoever shares it. The one such loop of the suite; async-signal-safe.
#pragma once

#include <string_view>

namespace numeri {

enum class Written {
  All,      // every byte went out
  Refused,  // the file failed (a closed pipe, a full disk, a terminal gone)
  Stopped,  // no room came in time, or a break came first: the rest is dropped
};

// How a write waits while the file has no room.
struct RoomWait {
  int timeoutMs = -1;       // the longest one wait lasts; -1: as long as it takes
  bool untilBreak = false;  // a break request (the break key, a signal to end) ends it
};

// An ending's wait: a file that takes nothing (a stalled reader or link)
// keeps a program that is ending from its end a little at most.
inline constexpr RoomWait EndingWait{.timeoutMs = 200};

// The wait of output a reader may hold up (a transcript): as long as it takes
// until a break, and once a break has come, an ending's wait, so that the rest
// (the last screen, its ^C) still reaches a reader that is only slow.
RoomWait readerWait() noexcept;

// Goes on after a signal, and waits with poll where the file takes no more
// for now (EAGAIN, or a blocking write cut short).
Written writeAll(int fd, std::string_view bytes, RoomWait wait = {}) noexcept;

}  // namespace numeri
