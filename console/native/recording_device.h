// A program seen and typed on the terminal while standard output, which is
// no terminal, records it (`fattori | tee lezione.txt`, `fattori > x`): the
// screen goes to the terminal device, the transcript is kept aside in a file
// of its own and written to standard output once the terminal is given back,
// so that none of it lands among the drawing.
#pragma once

#include <memory>

#include "charset.h"
#include "device.h"
#include "headless_device.h"

namespace numeri {

class RecordingDevice final : public Device {
 public:
  // aside: an empty file, the device's own; output: where the transcript goes.
  RecordingDevice(std::unique_ptr<Device> terminal, int aside, int output, Charset charset);
  ~RecordingDevice() override;
  RecordingDevice(const RecordingDevice&) = delete;
  RecordingDevice& operator=(const RecordingDevice&) = delete;

  KeyEvent nextKey(const Screen& screen, int timeoutMs) override;
  void screenChanged(const Screen& screen) override { terminal_->screenChanged(screen); }
  bool watchesChanges() const override { return terminal_->watchesChanges(); }
  void dropKeys() override { terminal_->dropKeys(); }
  void finish(const Screen& screen) override;
  // The transcript so far goes out first: a child's follows it.
  void lendTerminal(const Screen& screen) override;
  void reclaimTerminal(const Screen& screen) override { terminal_->reclaimTerminal(screen); }
  bool outputFailed() const override;
  Charset charset() const override { return terminal_->charset(); }
  void rowLeftScreen(const Row& row, int length) override;

 private:
  void writeOut();

  std::unique_ptr<Device> terminal_;
  int aside_;
  int output_;
  HeadlessDevice transcript_;
  bool writeFailed_ = false;
};

// An empty file that vanishes when closed, for a transcript kept aside; -1 when
// none can be made.
int openAsideFile();

}  // namespace numeri
