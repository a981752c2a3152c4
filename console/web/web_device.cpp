#include "web_device.h"

#include <emscripten.h>

#include "break_key.h"
#include "cp437.h"

// The page's side: numeriPage in web/page/main.js.
EM_JS(void, numeri_page_draw_row, (int row, const char* html), {
  Module.numeriPage.drawRow(row, UTF8ToString(html));
});
EM_JS(void, numeri_page_scroll, (int rows), { Module.numeriPage.scroll(rows); });
EM_JS(void, numeri_page_cursor, (int column, int row, int visible), {
  Module.numeriPage.cursor(column, row, visible !== 0);
});
EM_JS(void, numeri_page_answer, (const char* facts, int factsLength, const char* picture,
                                 int pictureLength, const char* table, int tableLength), {
  Module.numeriPage.answer(UTF8ToString(facts, factsLength), UTF8ToString(picture, pictureLength),
                           UTF8ToString(table, tableLength));
});
EM_JS(void, numeri_page_announce, (const char* text, int length), {
  Module.numeriPage.announce(UTF8ToString(text, length));
});
// These sleep: the program's stack is put aside until the page wakes it.
EM_JS(void, numeri_page_wait_for_key, (int timeoutMs), {
  return Asyncify.handleSleep(function(wakeUp) { Module.numeriPage.waitForKey(timeoutMs, wakeUp); });
});
EM_JS(void, numeri_page_next_frame, (), {
  return Asyncify.handleSleep(function(wakeUp) { Module.numeriPage.nextFrame(wakeUp); });
});
EM_JS(void, numeri_page_after_paint, (), {
  return Asyncify.handleSleep(function(wakeUp) { Module.numeriPage.afterPaint(wakeUp); });
});

namespace numeri {

WebDevice* WebDevice::current_ = nullptr;

WebDevice::WebDevice() {
  current_ = this;
  lastFrame_ = emscripten_get_now();
}

WebDevice::~WebDevice() { current_ = nullptr; }

void WebDevice::draw(const Screen& screen) {
  const FramePlan plan = frame_.plan(screen);
  if (plan.scroll > 0) numeri_page_scroll(plan.scroll);
  for (int row = 1; row <= ScreenRows; ++row) {
    if (!plan.redraw.test(static_cast<std::size_t>(row - 1))) continue;
    rowHtml(screen.row(row), html_);
    numeri_page_draw_row(row, html_.c_str());
  }
  const Cursor cursor{screen.cursorColumn(), screen.cursorRow(), screen.cursorVisible()};
  if (cursor != cursor_) numeri_page_cursor(cursor.column, cursor.row, cursor.visible ? 1 : 0);
  cursor_ = cursor;
  lastFrame_ = emscripten_get_now();
}

void WebDevice::announce(const std::string& text) {
  if (!text.empty()) numeri_page_announce(text.data(), static_cast<int>(text.size()));
}

KeyEvent WebDevice::nextKey(const Screen& screen, int timeoutMs) {
  draw(screen);
  announce(voice_.atWait(screen));
  if (keys_.empty() && timeoutMs != 0) {
    numeri_page_wait_for_key(timeoutMs);
    // The page shows the screen as the program left it: its output's time
    // to the next frame starts now, not at the drawing before the wait.
    lastFrame_ = emscripten_get_now();
  }
  if (keys_.empty()) return {KeyStatus::NotYet, {}};
  return {KeyStatus::Ready, keys_.pop()};
}

void WebDevice::screenChanged(const Screen& screen) {
  if (++changesUnclocked_ < ChangesPerClockReading) return;
  changesUnclocked_ = 0;
  if (emscripten_get_now() - lastFrame_ < FrameMilliseconds) return;
  draw(screen);
  numeri_page_next_frame();
  lastFrame_ = emscripten_get_now();
}

void WebDevice::showNow(const Screen& screen) {
  draw(screen);
  numeri_page_after_paint();
  lastFrame_ = emscripten_get_now();
}

void WebDevice::rowLeftScreen(const Row& row, int length) {
  const RowText text(row, length);
  keepRow(text);
  voice_.rowLeftScreen(text);
}

void WebDevice::keepRow(const RowText& row) {
  transcript_.keepLine(transcriptLine(row, transcript_.room(TranscriptLineBytes)));
}

void WebDevice::keepInTranscript(const Screen& screen) {
  for (int row = 1; row <= screen.lastTextRow(); ++row)
    keepRow(RowText(screen.row(row), screen.writtenLength(row)));
  announce(voice_.screenDone(screen));
}

void WebDevice::lendTerminal(const Screen& screen) { keepInTranscript(screen); }

void WebDevice::finish(const Screen& screen) {
  keepInTranscript(screen);
  draw(screen);
}

void WebDevice::reclaimTerminal(const Screen& screen) {
  draw(screen);
  voice_.screenBack();
}

void WebDevice::answer(const Screen& screen, const Answer& answer) {
  draw(screen);
  facts_.clear();
  answer.writeFacts(facts_);
  picture_.clear();
  answer.writePicture(picture_);
  table_.clear();
  answer.writeTable(table_);
  numeri_page_answer(facts_.data(), static_cast<int>(facts_.size()), picture_.data(),
                     static_cast<int>(picture_.size()), table_.data(), static_cast<int>(table_.size()));
  voice_.answer(screen, answer);
}

bool WebDevice::press(Key key) {
  // The break key acts at once, also on a program that is computing.
  if (!key.extended && key.code == BreakKeyCode) requestBreak();
  return keys_.push(key);
}

bool WebDevice::type(char32_t ch) {
  if (keys_.room() == 0) return false;
  if (const auto key = typing_.feed(ch)) keys_.push(*key);
  return true;
}

}  // namespace numeri

// Called by the page's event handlers, while the program sleeps or between
// two of its frames; they answer at once (see web/page/device.js).
extern "C" {

EMSCRIPTEN_KEEPALIVE int numeri_press(int code, int extended) {
  numeri::WebDevice* device = numeri::WebDevice::current();
  const auto byte = static_cast<std::uint8_t>(code);
  const numeri::Key key = extended != 0 ? numeri::Key::scanCode(byte) : numeri::Key::character(byte);
  return device != nullptr && device->press(key) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int numeri_type(int codePoint) {
  numeri::WebDevice* device = numeri::WebDevice::current();
  return device != nullptr && device->type(static_cast<char32_t>(codePoint)) ? 1 : 0;
}

// The kept transcript's pieces, for the page to decode when it needs the
// text: 0 the beginning, 1 and 2 the end, older first.
EMSCRIPTEN_KEEPALIVE const char* numeri_transcript_piece(int piece) {
  const numeri::WebDevice* device = numeri::WebDevice::current();
  return device != nullptr ? device->transcript().piece(piece).data() : nullptr;
}

EMSCRIPTEN_KEEPALIVE int numeri_transcript_piece_length(int piece) {
  const numeri::WebDevice* device = numeri::WebDevice::current();
  return device != nullptr ? static_cast<int>(device->transcript().piece(piece).size()) : 0;
}

// A double: a session may leave out more rows than an int counts.
EMSCRIPTEN_KEEPALIVE double numeri_transcript_left_out() {
  const numeri::WebDevice* device = numeri::WebDevice::current();
  return device != nullptr ? static_cast<double>(device->transcript().leftOut()) : 0;
}

}
