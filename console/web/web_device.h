// The device of the browser edition: the screen is drawn as rows of text in
// the page, keys come from the page's key, paste and input events. The
// program runs on the page's own thread, so the device hands the thread back
// to the browser while it waits for a key and, during long output, once a
// frame, where the page draws and takes keys (Ctrl-C among them).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "device.h"
#include "dialogue_voice.h"
#include "kept_transcript.h"
#include "key_queue.h"
#include "web_frame.h"
#include "web_keys.h"

namespace numeri {

class WebDevice : public Device {
 public:
  // Output runs this long between two frames: some 45 frames a second keep
  // long output smooth and leave the program more time than one a refresh.
  static constexpr double FrameMilliseconds = 20;
  // The clock is read once in so many changes: a change (one digit written)
  // costs far less than reading it.
  static constexpr int ChangesPerClockReading = 256;

  WebDevice();
  ~WebDevice() override;
  WebDevice(const WebDevice&) = delete;
  WebDevice& operator=(const WebDevice&) = delete;

  KeyEvent nextKey(const Screen& screen, int timeoutMs) override;
  void screenChanged(const Screen& screen) override;
  void dropKeys() override { keys_.clear(); }
  // The screen a program ends on stays in the transcript, as in a pipe.
  void finish(const Screen& screen) override;
  void rowLeftScreen(const Row& row, int length) override;
  // Draws and waits until the page has painted it: the program may block
  // next (the loading screen is seen however short the load).
  void showNow(const Screen& screen) override;
  // Around a program that runs on a console of its own: the screen it
  // replaces goes into the transcript, and comes back when it ends.
  void lendTerminal(const Screen& screen) override;
  void reclaimTerminal(const Screen& screen) override;
  // The page hears each answer once the screen shows it.
  bool takesAnswers() const override { return true; }
  void answer(const Screen& screen, const Answer& answer) override;

  // From the page's events: a key, or a character of typed text. False when
  // the keys' queue is full: the page keeps the key until the program has
  // taken some. The break key acts at once all the same.
  bool press(Key key);
  bool type(char32_t ch);
  // Adds a screen's rows with text to the transcript, and says what is left
  // unsaid of it: it is about to be replaced.
  void keepInTranscript(const Screen& screen);

  // The rows that left the screen, for the page.
  const KeptTranscript& transcript() const { return transcript_; }

  // The one device of the page, for its events.
  static WebDevice* current() { return current_; }

 private:
  void draw(const Screen& screen);
  void keepRow(const RowText& row);
  // Hands the page's live region text to say, if any.
  void announce(const std::string& text);

  // The cursor the page shows; a key wait polled often redraws nothing.
  struct Cursor {
    int column = 0;
    int row = 0;
    bool visible = false;
    friend bool operator==(const Cursor&, const Cursor&) = default;
  };

  static WebDevice* current_;
  KeyQueue keys_;
  TypedText typing_;
  FrameTracker frame_;
  Cursor cursor_;
  std::string html_;
  // The last answer's facts, picture and table, written again for each one.
  std::string facts_;
  std::string picture_;
  std::string table_;
  DialogueVoice voice_;
  // Rows that left the screen, as UTF-8 lines, written once and kept here:
  // the page decodes them only when it needs the text.
  KeptTranscript transcript_;
  double lastFrame_ = 0;
  int changesUnclocked_ = 0;
};

}  // namespace numeri
