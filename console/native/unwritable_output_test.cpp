/*
 * Checks writeFully on a pipe with a reader, a pipe without one, a full device and a read-only
 * descriptor.
 */
#include "unwritable_output.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace numeri {
namespace {

TEST(WriteFully, WritesEverythingOrSaysItCouldNot) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  // Small enough for an empty pipe to hold, since this one thread writes it all before it reads.
  const std::string text(3000, 'x');
  EXPECT_TRUE(writeFully(ends[1], text));
  std::string got(text.size(), '\0');
  EXPECT_EQ(::read(ends[0], got.data(), got.size()), static_cast<ssize_t>(text.size()));
  EXPECT_EQ(got, text);
  ::close(ends[0]);
  // At its default, SIGPIPE would end the test process before writeFully could return false.
  const auto previous = std::signal(SIGPIPE, SIG_IGN);  // as the programs run
  EXPECT_FALSE(writeFully(ends[1], "y"));                // the reader has gone
  std::signal(SIGPIPE, previous);
  ::close(ends[1]);

  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  EXPECT_FALSE(writeFully(full, "z"));
  ::close(full);
  const int readOnly = ::open("/dev/null", O_RDONLY);
  EXPECT_FALSE(writeFully(readOnly, "z"));
  ::close(readOnly);
}

}  // namespace
}  // namespace numeri
