/*
 * Replaces the global operator new and operator delete so that the forms defined here go through
 * allocate and release, which keep two counters for the whole process. heapFigures reads them, and
 * a caller compares two readings.
 */
#include "allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace numeri {

namespace {

// Atomic because any thread may allocate. The counters guard no other data, so relaxed order is
// enough.
std::atomic<std::size_t> allocationCount{0};
std::atomic<long> liveByteCount{0};

void* allocate(std::size_t size) {
  // malloc(0) may return null, which would pass for a failure, so one byte is requested instead.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  // Counts the usable size, which may exceed the request; release asks for the same figure, so no
  // size need be stored.
  liveByteCount.fetch_add(static_cast<long>(malloc_usable_size(block)), std::memory_order_relaxed);
  return block;
}

void release(void* block) noexcept {
  if (block == nullptr) return;
  // The size must be read before free gives the block back.
  liveByteCount.fetch_sub(static_cast<long>(malloc_usable_size(block)), std::memory_order_relaxed);
  std::free(block);
}

}  // namespace

HeapFigures heapFigures() {
  return {allocationCount.load(std::memory_order_relaxed), liveByteCount.load(std::memory_order_relaxed)};
}

}  // namespace numeri

void* operator new(std::size_t size) { return numeri::allocate(size); }
void* operator new[](std::size_t size) { return numeri::allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // An exception leaving a noexcept function would end the process, so it becomes a null pointer.
  try {
    return numeri::allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { numeri::release(block); }
void operator delete[](void* block) noexcept { numeri::release(block); }
void operator delete(void* block, std::size_t) noexcept { numeri::release(block); }
void operator delete[](void* block, std::size_t) noexcept { numeri::release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { numeri::release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { numeri::release(block); }
