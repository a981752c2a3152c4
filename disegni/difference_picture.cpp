// diffquad's picture: each expression n = a² − b² as a square of side a
// with the square of side b cut from its corner, and the two pieces left
// put together again as the rectangle (a − b) × (a + b).
#include <algorithm>

#include "data_table.h"
#include "difference_answer.h"
#include "svg_picture.h"
#include "words.h"

namespace numeri {

namespace {

constexpr double Margin = 16;
constexpr double LabelHeight = 28;
constexpr double Thinnest = 2;  // a piece thinner than this is drawn this thick

struct Figures {
  double side;   // of the square, in the picture
  int across;    // figures in a row
  double width;  // of one figure
  double height;
};

// Up to 4 expressions stand in one column with squares of side 120, more of them in two columns
// with side 64. The width must hold the square, the gap of 50 and a rectangle shorter than two
// sides: 3 · side + 50 at most, which leaves 30 free.
Figures figuresFor(std::size_t count) {
  const double side = count <= 4 ? 120 : 64;
  const double width = 3 * side + 80;
  return {side, count <= 4 ? 1 : 2, width, side + LabelHeight + 24};
}

// "4² − 1²"
void appendExpression(std::string& text, std::int64_t a, std::int64_t b) {
  appendPower(text, a, 2);
  text += " − ";
  appendPower(text, b, 2);
}

// For n = 15, a = 4, b = 1 this gives "15 = 4² − 1² = (4 − 1) · (4 + 1) = 3 · 5".
std::string expressionSaid(std::int64_t n, std::int64_t a, std::int64_t b) {
  std::string text;
  appendNumber(text, n);
  text += " = ";
  appendExpression(text, a, b);
  text += " = (";
  appendNumber(text, a);
  text += " − ";
  appendNumber(text, b);
  text += ") · (";
  appendNumber(text, a);
  text += " + ";
  appendNumber(text, b);
  text += ") = ";
  appendNumber(text, a - b);
  text += " · ";
  appendNumber(text, a + b);
  return text;
}

std::string description(const DifferenceAnswer& answer) {
  std::string text;
  appendNumber(text, answer.number());
  const std::size_t count = answer.larger().size();
  // With no expressions both lists are empty, and the closing sentence about the figures would
  // describe nothing.
  if (count == 0) return text + " non si scrive come differenza di due quadrati.";
  text += count == 1 ? " si scrive in un modo" : " si scrive in ";
  if (count > 1) {
    appendNumber(text, static_cast<std::int64_t>(count));
    text += " modi";
  }
  text += " come differenza di due quadrati: ";
  for (std::size_t i = 0; i < count; ++i) {
    // The last of several expressions is joined by " e ", the earlier ones by commas.
    if (i > 0) text += i + 1 == count ? " e " : ", ";
    const std::int64_t a = answer.larger()[i];
    const std::int64_t b = answer.smaller()[i];
    appendExpression(text, a, b);
    text += " = ";
    appendNumber(text, a - b);
    text += " · ";
    appendNumber(text, a + b);
  }
  return text + ". In ogni figura il quadrato di lato a, tolto il quadrato di lato b, "
                "si ricompone nel rettangolo di lati a − b e a + b.";
}

// Draws one figure with its top left corner at left, top. It divides by a, so a must be above 0.
void drawFigure(SvgPicture& svg, std::int64_t n, std::int64_t a, std::int64_t b, double left, double top,
                double side) {
  svg.openMark(expressionSaid(n, a, b));
  svg.openText(left, top + 16, paint::Text, Anchor::Start);
  svg.numberPart(n);
  svg.textPart(" = ");
  svg.powerPart(a, 2);
  svg.textPart(" − ");
  svg.powerPart(b, 2);
  svg.textPart(" = ");
  svg.numberPart(a - b);
  svg.textPart(" · ");
  svg.numberPart(a + b);
  svg.closeText();
  const double scale = side / static_cast<double>(a);
  const double cut = static_cast<double>(b) * scale;
  // For 4² − 1² with side 120 the scale is 30, so cut is 30 and band 90. For 5000² − 4999² with
  // side 64 the true band would be 0.0128, too thin to see, so it becomes 2.
  const double band = std::max(static_cast<double>(a - b) * scale, Thinnest);
  const double x = left;
  const double y = top + LabelHeight;
  // The square: the band under the cut square, and the strip beside it.
  svg.rect(x, y, side, side, paint::Cell);
  // The band takes the full width at the bottom and the strip stops above it, so the two colours
  // don't overlap. Both are painted over the whole square, which must come first.
  svg.rect(x, y + side - band, side, band, paint::Fill);
  svg.rect(x + side - band, y, band, side - band, paint::OtherFill);
  // With b = 0 nothing is cut away and the band alone covers the square.
  if (b > 0) svg.rect(x, y, cut, cut, paint::Faint);
  // The rectangle: the band, and the strip turned to lie after it.
  const double rx = x + side + 50;
  // The rectangle starts level with the top of the band, so the band seems to slide right
  // unchanged.
  const double ry = y + side - band;
  svg.arrow(x + side + 10, y + side / 2, rx - 10, y + side / 2, paint::Link);
  svg.rect(rx, ry, side, band, paint::Fill);
  // Turned on its side, the strip is cut long and band high. For 4² − 1² the whole rectangle is
  // 120 + 30 = 150 by 90, that is 5 by 3 at scale 30.
  svg.rect(rx + side, ry, cut, band, paint::OtherFill);
  std::string sides;
  appendNumber(sides, a - b);
  sides += " × ";
  appendNumber(sides, a + b);
  svg.text(rx + (side + cut) / 2, ry - 6, sides, paint::Note);
  svg.closeMark();
}

}  // namespace

void DifferenceAnswer::writePicture(std::string& out) const {
  const std::size_t count = larger().size();
  const Figures figures = figuresFor(count);
  // Rounds up so that a half-filled row still gets its height: 5 expressions in 2 columns take (5
  // + 1) / 2 = 3 rows.
  const std::size_t rows = (count + static_cast<std::size_t>(figures.across) - 1) / static_cast<std::size_t>(figures.across);
  const double width = 2 * Margin + figures.across * figures.width;
  // With no expressions rows is 0, and LabelHeight leaves room for the sentence drawn instead.
  const double height = 2 * Margin + std::max<double>(static_cast<double>(rows) * figures.height, LabelHeight);
  std::string title = "Le differenze di due quadrati uguali a ";
  appendNumber(title, n_);
  SvgPicture svg(out, width, height, title, description(*this));
  if (count == 0) {
    std::string none;
    appendNumber(none, n_);
    svg.text(width / 2, Margin + 18, none + " non è differenza di due quadrati", paint::Text);
  }
  for (std::size_t i = 0; i < count; ++i) {
    // Figures fill each row from left to right: with 2 across, i = 3 stands in column 1 of row 1.
    const double left = Margin + static_cast<double>(i % static_cast<std::size_t>(figures.across)) * figures.width;
    const double top = Margin + static_cast<double>(i / static_cast<std::size_t>(figures.across)) * figures.height;
    drawFigure(svg, n_, larger()[i], smaller()[i], left, top, figures.side);
  }
  svg.close();
}

void DifferenceAnswer::writeTable(std::string& out) const {
  DataTable table(out, {"a", "b", "a − b", "a + b"});
  for (std::size_t i = 0; i < larger().size(); ++i) {
    // Widened to 64 bits before the sum. For 15 the rows are 4, 1, 3, 5 and 8, 7, 1, 15.
    const std::int64_t a = larger()[i];
    const std::int64_t b = smaller()[i];
    table.openRow().number(a).number(b).number(a - b).number(a + b).closeRow();
  }
  table.close();
}

}  // namespace numeri
