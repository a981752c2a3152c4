#include "recording_device.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "break_key.h"

namespace numeri {
namespace {

// The terminal the recording draws on: it notes what it is asked to do.
class StubTerminal final : public Device {
 public:
  explicit StubTerminal(std::vector<std::string>& calls) : calls_(calls) {}
  KeyEvent nextKey(const Screen&, int) override {
    calls_.push_back("key");
    return {KeyStatus::Ready, Key::character('7')};
  }
  void screenChanged(const Screen&) override {}
  void dropKeys() override {}
  void finish(const Screen&) override { calls_.push_back("finish"); }
  void lendTerminal(const Screen&) override { calls_.push_back("lend"); }
  void reclaimTerminal(const Screen&) override { calls_.push_back("reclaim"); }

 private:
  std::vector<std::string>& calls_;
};

// What reached the output, read from a pipe's end or a file.
std::string readAll(int fd) {
  std::string text;
  char block[4096];
  for (ssize_t n; (n = ::read(fd, block, sizeof block)) > 0;)
    text.append(block, static_cast<std::size_t>(n));
  return text;
}

struct Recording {
  Recording() : Recording(openAsideFile()) {}
  explicit Recording(int aside) {
    EXPECT_EQ(::pipe(output), 0);
    std::signal(SIGPIPE, SIG_IGN);
    device = std::make_unique<RecordingDevice>(std::make_unique<StubTerminal>(calls), aside,
                                               output[1], Charset::Utf8);
  }
  ~Recording() {
    device.reset();
    for (const int fd : output)
      if (fd >= 0) ::close(fd);
  }
  std::string transcript() {
    ::close(output[1]);
    output[1] = -1;
    return readAll(output[0]);
  }

  std::vector<std::string> calls;
  int output[2] = {-1, -1};
  std::unique_ptr<RecordingDevice> device;
};

Screen screenOf(std::initializer_list<std::string_view> rows) {
  Screen screen;
  for (const std::string_view row : rows) {
    screen.writeText(row);
    screen.newLine();
  }
  return screen;
}

TEST(RecordingDevice, EachPartGoesOutWhenTheTerminalIsLentOrGivenBack) {
  Recording r;
  const Screen menu = screenOf({"1 fattori", "2 divisori", "3 periodo", "e esci"});
  EXPECT_EQ(r.device->nextKey(menu, WaitForever).key, Key::character('7'));
  r.device->lendTerminal(menu);
  // The child's transcript would come here, after the first part.
  r.device->reclaimTerminal(menu);
  // A second part shorter than the first: nothing of the first may follow it.
  r.device->finish(screenOf({"Ciao."}));
  EXPECT_EQ(r.calls, (std::vector<std::string>{"key", "lend", "reclaim", "finish"}));
  EXPECT_FALSE(r.device->outputFailed());
  EXPECT_EQ(r.transcript(), "1 fattori\n2 divisori\n3 periodo\ne esci\nCiao.\n");
}

TEST(RecordingDevice, RowsThatLeftTheScreenComeFirst) {
  Recording r;
  Screen screen;
  screen.writeText("scorsa via");
  r.device->rowLeftScreen(screen.row(1), screen.writtenLength(1));
  r.device->finish(screenOf({"ultima"}));
  EXPECT_EQ(r.transcript(), "scorsa via\nultima\n");
}

// A file that can be read, emptied and sought, but refuses to grow (as on a
// full disk).
int fileThatCannotGrow() {
  const int fd = ::memfd_create("aside", MFD_ALLOW_SEALING | MFD_CLOEXEC);
  EXPECT_EQ(::fcntl(fd, F_ADD_SEALS, F_SEAL_GROW), 0);
  return fd;
}

TEST(RecordingDevice, AnAsideFileOrAnOutputThatFailsIsReported) {
  struct Case {
    const char* what;
    int aside;
    bool closeReader;
  };
  const Case cases[] = {
      {"an aside file that takes no writes", fileThatCannotGrow(), false},
      {"an aside file that cannot be read back", ::open("/dev/null", O_WRONLY), false},
      {"an output nobody reads", openAsideFile(), true},
  };
  for (const Case& c : cases) {
    ASSERT_GE(c.aside, 0) << c.what;
    Recording r(c.aside);
    if (c.closeReader) {
      ::close(r.output[0]);
      r.output[0] = -1;
    }
    r.device->finish(screenOf({"12 = 2 *3"}));
    EXPECT_TRUE(r.device->outputFailed()) << c.what;
    clearBreak();  // a refused transcript stops the program as a break does
  }
}

TEST(RecordingDevice, AReaderThatTakesNothingHoldsTheEndOnlyUntilABreak) {
  Recording r;
  ::fcntl(r.output[1], F_SETFL, O_NONBLOCK);
  // Far more than a pipe holds, and nobody reading.
  Screen screen;
  screen.writeText(std::string(79, 'x'));
  for (int i = 0; i < 2000; ++i) r.device->rowLeftScreen(screen.row(1), screen.writtenLength(1));
  requestBreak();
  r.device->finish(screenOf({"fine"}));
  clearBreak();
  // Dropped, not refused: the break decides the status.
  EXPECT_FALSE(r.device->outputFailed());
}

}  // namespace
}  // namespace numeri
