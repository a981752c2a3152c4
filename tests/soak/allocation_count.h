// Counts the heap allocations of the whole test process (operator new is
// replaced in allocation_count.cpp), so that a soak can tell whether a
// program allocates while it runs and whether its memory grows.
#pragma once

#include <cstddef>

namespace numeri {

struct HeapFigures {
  std::size_t allocations = 0;  // operator new calls so far
  long liveBytes = 0;           // bytes held now
};

HeapFigures heapFigures();

}  // namespace numeri
