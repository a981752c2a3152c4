// Linked only into the counting builds of the programs: replaces operator new
// to count allocations, split at the program's first read of standard input.
// Everything before it is start-up (device, program object, data file); a
// program that computes without allocating reports nothing after it.
//
// At exit the counts go to the file named by NUMERI_ALLOC_REPORT (standard
// error when unset), with the call stack of the first allocation after
// start-up when there was one.
#include <execinfo.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

struct Counts {
  std::atomic<long> allocations{0};
  std::atomic<long> bytes{0};
};

Counts startup;
Counts running;
std::atomic<bool> started{false};

constexpr int MaxFrames = 32;
void* firstFrames[MaxFrames];
int firstFrameCount = 0;
std::atomic<bool> firstTaken{false};

void count(std::size_t size) {
  Counts& counts = started.load(std::memory_order_relaxed) ? running : startup;
  counts.allocations.fetch_add(1, std::memory_order_relaxed);
  counts.bytes.fetch_add(static_cast<long>(size), std::memory_order_relaxed);
  if (&counts == &running && !firstTaken.exchange(true))
    firstFrameCount = backtrace(firstFrames, MaxFrames);
}

void* allocate(std::size_t size) {
  count(size);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
  count(size);
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a multiple of the alignment.
  const std::size_t rounded = (size + align - 1) / align * align;
  if (void* p = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return p;
  throw std::bad_alloc();
}

__attribute__((destructor)) void report() {
  const char* path = std::getenv("NUMERI_ALLOC_REPORT");
  const int fd = path != nullptr ? ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644) : STDERR_FILENO;
  if (fd < 0) return;
  char line[200];
  const int length = std::snprintf(line, sizeof line,
                                   "startup_allocations %ld\nstartup_bytes %ld\n"
                                   "running_allocations %ld\nrunning_bytes %ld\n",
                                   startup.allocations.load(), startup.bytes.load(),
                                   running.allocations.load(), running.bytes.load());
  if (::write(fd, line, static_cast<std::size_t>(length)) < 0) return;
  if (firstFrameCount > 0) {
    static constexpr char heading[] = "first running allocation:\n";
    if (::write(fd, heading, sizeof heading - 1) < 0) return;
    backtrace_symbols_fd(firstFrames, firstFrameCount, fd);
  }
  if (fd != STDERR_FILENO) ::close(fd);
}

}  // namespace

// Every read of the program ends up here; the first one on standard input
// ends start-up.
extern "C" ssize_t read(int fd, void* buffer, std::size_t size) {
  if (fd == STDIN_FILENO) started.store(true, std::memory_order_relaxed);
  return static_cast<ssize_t>(::syscall(SYS_read, fd, buffer, size));
}

// The array and nothrow forms of the standard library call these two.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return allocateAligned(size, alignment);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
