// sviluppo's picture: how often each digit 0..9 was written after the
// comma, as bars.
#include <algorithm>
#include <array>
#include <vector>

#include "chart_axes.h"
#include "data_table.h"
#include "expansion_answer.h"
#include "svg_picture.h"
#include "words.h"

namespace numeri {

namespace {

constexpr double Width = 480;
constexpr double Height = 320;
constexpr double Left = 92;
constexpr double Right = 20;
constexpr double Top = 44;
constexpr double Bottom = 48;
// The plot is 480 − 92 − 20 = 368 wide and 320 − 44 − 48 = 228 high.
constexpr double PlotWidth = Width - Left - Right;
constexpr double PlotHeight = Height - Top - Bottom;


std::string fractionText(const ExpansionAnswer& answer) {
  std::string text;
  appendNumber(text, answer.numerator());
  text += '/';
  appendNumber(text, answer.denominator());
  return text;
}

std::string description(const ExpansionAnswer& answer) {
  std::string text;
  // Without this return, all ten digits would be listed below as never appearing.
  if (answer.written() == 0) return "Dopo la virgola di " + fractionText(answer) + " non è scritta nessuna cifra.";
  text = answer.written() == 1 ? "L'unica cifra" : "Le ";
  if (answer.written() > 1) {
    appendNumber(text, answer.written());
    text += " cifre";
  }
  text += " di " + fractionText(answer) + " dopo la virgola: ";
  // The digits grouped by how often they come, the most frequent first.
  std::array<int, 10> order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const auto& counts = answer.counts();
  // The stable sort keeps digits with equal counts in increasing order, so each group reads
  // naturally.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return counts[a] > counts[b]; });
  bool first = true;
  // The inner loop moves i past a whole group of equal counts, and takes at least one digit each
  // time, so the outer loop needs no step. The 5 digits 14285 give two groups: 1, 2, 4, 5, 8 once
  // and 0, 3, 6, 7, 9 never.
  for (std::size_t i = 0; i < order.size();) {
    std::vector<std::int32_t> digits;
    const std::int32_t count = counts[static_cast<std::size_t>(order[i])];
    for (; i < order.size() && counts[static_cast<std::size_t>(order[i])] == count; ++i) digits.push_back(order[i]);
    if (!first) text += "; ";
    first = false;
    appendList(text, digits);
    // Italian puts the negation around the verb: "non compare mai".
    if (count == 0) text += " non";
    text += digits.size() == 1 ? " compare " : " compaiono ";
    if (count == 0) {
      text += "mai";
    } else {
      appendCount(text, count, "volta", "volte");
    }
  }
  return text + '.';
}

}  // namespace

void ExpansionAnswer::writePicture(std::string& out) const {
  std::string title = "Le cifre di " + fractionText(*this) + " dopo la virgola";
  SvgPicture svg(out, Width, Height, title, description(*this));
  std::string heading = title + ": ";
  appendNumber(heading, written_);
  svg.text(Width / 2, 22, heading, paint::Text);
  // At least 1, because with no digits written top would be 0 and y would divide by it.
  const std::int64_t most = std::max<std::int64_t>(*std::max_element(counts_.begin(), counts_.end()), 1);
  const std::int64_t step = tickStep(most);
  // Rounds up to a whole number of steps, so the last grid line falls exactly on top and no bar
  // rises above it. With most = 23 and a step of 5, top is 27 / 5 · 5 = 25.
  const std::int64_t top = (most + step - 1) / step * step;
  // SVG's y grows downwards: value 0 lies at 44 + 228 = 272 and top at 44.
  const auto y = [&](std::int64_t value) {
    return Top + PlotHeight * (1 - static_cast<double>(value) / static_cast<double>(top));
  };
  for (std::int64_t tick = 0; tick <= top; tick += step) valueGridLine(svg, Left, Width - Right, y(tick), tick);
  const double slot = PlotWidth / 10;
  for (int digit = 0; digit < 10; ++digit) {
    const std::int64_t count = counts_[static_cast<std::size_t>(digit)];
    const double x = Left + digit * slot;
    std::string said = "cifra ";
    appendNumber(said, digit);
    said += ": ";
    appendCount(said, count, "volta", "volte");
    svg.openMark(said);
    // The bar fills the middle 70% of its slot. Its height is y(0) − y(count) since the taller bar
    // has the smaller y, and a count of 0 gives height 0.
    svg.rect(x + slot * 0.15, y(count), slot * 0.7, y(0) - y(count), paint::Fill);
    svg.closeMark();
    std::string label;
    appendNumber(label, count);
    svg.text(x + slot / 2, y(count) - 5, label, paint::Note);
    std::string name;
    appendNumber(name, digit);
    svg.text(x + slot / 2, Height - Bottom + 18, name, paint::Text);
  }
  // Drawn after the bars so that their feet don't cover the axis.
  svg.line(Left, y(0), Width - Right, y(0), paint::Axis);
  svg.text(Left + PlotWidth / 2, Height - 8, "cifra", paint::Text);
  svg.text(Left, Top - 10, "volte", paint::Text, Anchor::End);
  svg.close();
}

// Digits that never came keep their row with 0, so the table has ten rows.
void ExpansionAnswer::writeTable(std::string& out) const {
  DataTable table(out, {"cifra", "volte"});
  for (int digit = 0; digit < 10; ++digit)
    table.openRow().number(digit).number(counts_[static_cast<std::size_t>(digit)]).closeRow();
  table.close();
}

}  // namespace numeri
