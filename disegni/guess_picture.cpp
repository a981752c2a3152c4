// indovina's picture: the numbers still possible, from 0 to 100 at the start
// and after each answer, down to the one found; each question's number is
// marked on its row.
#include <algorithm>

#include "data_table.h"
#include "guess_answer.h"
#include "svg_picture.h"
#include "words.h"

namespace numeri {

namespace {

constexpr double Width = 480;
// Room for the row labels, which end 10 units before the bars start.
constexpr double Left = 130;
constexpr double Right = 24;
constexpr double Top = 20;
constexpr double RowHeight = 34;
constexpr double BarHeight = 14;

std::string question(const GuessAnswer::Question& q) {
  std::string text = "maggiore di ";
  appendNumber(text, q.named);
  text += q.yes ? "? Sì" : "? No";
  return text;
}

// Both ends count: 0 and 100 give "da 0 a 100", while 37 and 37 give "solo 37".
std::string interval(std::int64_t low, std::int64_t high) {
  std::string text;
  if (low == high) {
    text = "solo ";
    appendNumber(text, low);
    return text;
  }
  text = "da ";
  appendNumber(text, low);
  text += " a ";
  appendNumber(text, high);
  return text;
}

// The picture in words, such as "All'inizio il numero è da 0 a 100. «maggiore di 50? Sì»: resta da
// 51 a 100." With no questions it is the first sentence alone.
std::string description(const GuessAnswer& answer) {
  std::string text = "All'inizio il numero è " + interval(answer.low(), answer.high()) + ".";
  for (const GuessAnswer::Question& q : answer.questions()) {
    text += " «" + question(q) + "»: ";
    text += q.low == q.high ? "resta solo " : "resta da ";
    appendNumber(text, q.low);
    if (q.low != q.high) {
      text += " a ";
      appendNumber(text, q.high);
    }
    text += '.';
  }
  return text;
}

}  // namespace

void GuessAnswer::writePicture(std::string& out) const {
  // One row for the start and one for each question. The 44 below them holds the number line, its
  // labels 18 under it and the closing text 36 under it.
  const double height = Top + static_cast<double>(count_ + 1) * RowHeight + 44;
  // The width of one number's cell. From 0 to 100 there are 101 numbers, so 326 / 101 gives about
  // 3.2. The 1 counts both ends and keeps the divisor from being 0 when low_ equals high_.
  const double unit = (Width - Left - Right) / static_cast<double>(high_ - low_ + 1);
  // The left edge of a number's cell; its middle is half a unit further on.
  const auto x = [&](std::int64_t value) { return Left + static_cast<double>(value - low_) * unit; };
  std::string title = "Le domande per trovare ";
  appendNumber(title, number());
  SvgPicture svg(out, Width, height, title, description(*this));

  const auto row = [&](int index, std::int64_t low, std::int64_t high, std::string_view label,
                       std::string_view said) {
    const double y = Top + index * RowHeight;
    svg.text(Left - 10, y + BarHeight - 2, label, paint::Note, Anchor::End);
    svg.openMark(said);
    // The bar runs to the left edge of the cell after high, so high is covered too and a single
    // number still has a bar one unit wide.
    svg.rect(x(low), y, x(high + 1) - x(low), BarHeight, low == high ? paint::OtherFill : paint::Fill);
    svg.closeMark();
  };
  row(0, low_, high_, "all'inizio", interval(low_, high_));
  int index = 1;
  for (const Question& q : questions()) {
    row(index, q.low, q.high, question(q), question(q) + ": " + interval(q.low, q.high));
    // The number the question named, on its row.
    const double y = Top + index * RowHeight;
    // Drawn after the bar so that it lies over it. The place comes from the whole starting range,
    // so the mark is right even where the named number is outside the bar that is left.
    svg.line(x(q.named) + unit / 2, y - 4, x(q.named) + unit / 2, y + BarHeight + 4, paint::Marked);
    ++index;
  }
  // The number line under the rows.
  const double axis = Top + index * RowHeight;
  svg.line(x(low_), axis, x(high_ + 1), axis, paint::Axis);
  // Ticks are counted from low_, not from multiples of ten: a range from 5 would be marked 5, 15,
  // 25.
  for (std::int64_t tick = low_; tick <= high_; tick += 10) {
    svg.line(x(tick) + unit / 2, axis, x(tick) + unit / 2, axis + 5, paint::Axis);
    std::string label;
    appendNumber(label, tick);
    svg.text(x(tick) + unit / 2, axis + 18, label, paint::Note);
  }
  std::string found = "il numero è ";
  appendNumber(found, number());
  // Under the number, as far as the picture's edges let it.
  const double half = SvgPicture::markedWidth(found) / 2;
  // Half the text's width is kept free on both sides; a number at 0 would otherwise push the
  // centred text towards the left edge.
  svg.text(std::clamp(x(number()) + unit / 2, half, Width - half), axis + 36, found, paint::Marked);
  svg.close();
}

void GuessAnswer::writeTable(std::string& out) const {
  DataTable table(out, {"domanda", "numero nominato", "risposta", "da", "a"});
  // The rows are numbered from 1, and the last two columns are the range after the answer, not
  // before it.
  int index = 1;
  for (const Question& q : questions())
    table.openRow().number(index++).number(q.named).text(q.yes ? "Sì" : "No").number(q.low).number(q.high).closeRow();
  table.close();
}

}  // namespace numeri
