// treenne's picture: the values against the step, on a linear scale and on
// a logarithmic one (the page shows one and hides the other), the highest
// value marked, and the value where the sequence stopped before leaving 32
// bits.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "chart_axes.h"
#include "data_table.h"
#include "svg_picture.h"
#include "three_n_answer.h"
#include "words.h"

namespace numeri {

namespace {

constexpr double Width = 480;
constexpr double Height = 340;
constexpr double Left = 92;
constexpr double Right = 24;
constexpr double Top = 36;
constexpr double Bottom = 48;
constexpr double PlotWidth = Width - Left - Right;
constexpr double PlotHeight = Height - Top - Bottom;


class Scale {
 public:
  // From 0 (or the lowest value, when negative) to the highest, or from 1
  // to the power of ten above the highest.
  Scale(bool logarithmic, std::int64_t lowest, std::int64_t highest) : logarithmic_(logarithmic) {
    if (logarithmic_) {
      decades_ = std::max(1, static_cast<int>(std::ceil(std::log10(static_cast<double>(highest)))));
      return;
    }
    const std::int64_t bottom = std::min<std::int64_t>(lowest, 0);
    const std::int64_t top = std::max<std::int64_t>(highest, 1);
    step_ = tickStep(top - bottom);
    bottom_ = bottom / step_ * step_ - (bottom % step_ != 0 ? step_ : 0);
    top_ = (top + step_ - 1) / step_ * step_;
  }
  double y(std::int64_t value) const {
    const double share =
        logarithmic_ ? std::log10(static_cast<double>(std::max<std::int64_t>(value, 1))) / decades_
                     : static_cast<double>(value - bottom_) / static_cast<double>(top_ - bottom_);
    return Top + PlotHeight * (1 - share);
  }
  // Calls tick(value) for each value on the axis.
  template <class Tick>
  void forEachTick(Tick&& tick) const {
    if (logarithmic_) {
      std::int64_t value = 1;
      for (int decade = 0; decade <= decades_; ++decade, value *= 10) tick(value);
    } else {
      for (std::int64_t value = bottom_; value <= top_; value += step_) tick(value);
    }
  }

 private:
  bool logarithmic_;
  int decades_ = 1;
  std::int64_t step_ = 1;
  std::int64_t bottom_ = 0;
  std::int64_t top_ = 1;
};

double xOf(std::size_t step, std::size_t count) {
  return Left + (count < 2 ? PlotWidth / 2 : PlotWidth * static_cast<double>(step) / static_cast<double>(count - 1));
}

std::string stepSaid(std::size_t step, std::int64_t value) {
  std::string text = "passo ";
  appendNumber(text, static_cast<std::int64_t>(step));
  text += ": ";
  appendNumber(text, value);
  return text;
}

// A marked point's label on the level of y, beside the point at x: on the
// side towards the middle of the plot, unless it does not fit there; centred
// on x, as far as the edges let it, where it fits on neither side (the
// caller puts that level under the point).
void labelBeside(SvgPicture& svg, double x, double y, std::string_view label) {
  const double width = SvgPicture::markedWidth(label);
  const bool rightFits = x + 10 + width <= Width;
  const bool leftFits = x - 10 - width >= 0;
  if (!leftFits && !rightFits) {
    svg.text(std::clamp(x, width / 2, Width - width / 2), y, label, paint::Marked);
  } else {
    const bool left = leftFits && (x > Left + PlotWidth / 2 || !rightFits);
    svg.text(left ? x - 10 : x + 10, y, label, paint::Marked, left ? Anchor::End : Anchor::Start);
  }
}

void drawPlot(SvgPicture& svg, const ThreeNAnswer& answer, bool logarithmic) {
  const auto values = answer.values();
  const std::size_t highest = static_cast<std::size_t>(answer.highestStep());
  const Scale scale(logarithmic, *std::min_element(values.begin(), values.end()), values[highest]);
  svg.openGroup(logarithmic ? "d-scala-log" : "d-scala-lineare", logarithmic);
  scale.forEachTick([&](std::int64_t value) { valueGridLine(svg, Left, Width - Right, scale.y(value), value); });
  svg.openPath(paint::Line);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i == 0)
      svg.moveTo(xOf(i, values.size()), scale.y(values[i]));
    else
      svg.lineTo(xOf(i, values.size()), scale.y(values[i]));
  }
  svg.closePath();
  for (std::size_t i = 0; i < values.size(); ++i) {
    svg.openMark(stepSaid(i, values[i]));
    svg.circle(xOf(i, values.size()), scale.y(values[i]), 2.5, paint::Fill);
    svg.closeMark();
  }
  // The highest value, and where an overflow stopped the sequence.
  const double x = xOf(highest, values.size());
  const double y = scale.y(values[highest]);
  svg.circle(x, y, 6, paint::Marked);
  std::string label;
  appendNumber(label, values[highest]);
  label += " al passo ";
  appendNumber(label, static_cast<std::int64_t>(highest));
  labelBeside(svg, x, y + 5, label);
  if (answer.overflow()) {
    const double lastX = xOf(values.size() - 1, values.size());
    const double lastY = scale.y(values.back());
    svg.circle(lastX, lastY, 6, paint::Marked);
    labelBeside(svg, lastX, lastY + 25, "qui 3n+1 supererebbe 2147483647");
  }
  svg.closeGroup();
}

std::string description(const ThreeNAnswer& answer) {
  const auto values = answer.values();
  const auto steps = static_cast<std::int64_t>(values.size()) - 1;
  const std::int64_t highest = values[static_cast<std::size_t>(answer.highestStep())];
  std::string text = "La successione di ";
  appendNumber(text, values[0]);
  if (answer.overflow() && steps == 0) {
    text += " si ferma subito: è dispari e 3 · ";
    appendNumber(text, values[0]);
    return text + " + 1 supererebbe 2147483647.";
  }
  if (steps == 0) return text + (values[0] == 1 ? " è già a 1: nessun passo." : " si ferma subito: si fa un passo solo da un numero maggiore di 1.");
  if (answer.highestStep() == 0) {
    text += " scende";
  } else {
    text += " sale fino a ";
    appendNumber(text, highest);
    text += " al passo ";
    appendNumber(text, answer.highestStep());
  }
  if (!answer.overflow()) {
    text += " e arriva a 1 dopo ";
    appendCount(text, steps, "passo", "passi");
    return text + '.';
  }
  text += "; al passo ";
  appendNumber(text, steps);
  text += " arriva a ";
  appendNumber(text, values.back());
  text += ", dispari, e 3 · ";
  appendNumber(text, values.back());
  return text + " + 1 supererebbe 2147483647: lì si ferma.";
}

}  // namespace

void ThreeNAnswer::writePicture(std::string& out) const {
  std::string title = "La successione del 3n+1 di ";
  appendNumber(title, values()[0]);
  SvgPicture svg(out, Width, Height, title, description(*this));
  svg.line(Left, Top, Left, Height - Bottom, paint::Axis);
  svg.line(Left, Height - Bottom, Width - Right, Height - Bottom, paint::Axis);
  const std::size_t count = values().size();
  const std::int64_t step = tickStep(static_cast<std::int64_t>(std::max<std::size_t>(count - 1, 1)));
  for (std::int64_t tick = 0; tick < static_cast<std::int64_t>(count); tick += step) {
    std::string label;
    appendNumber(label, tick);
    svg.text(xOf(static_cast<std::size_t>(tick), count), Height - Bottom + 16, label, paint::Note);
  }
  svg.text(Left + PlotWidth / 2, Height - 8, "passo", paint::Text);
  svg.text(Left, Top - 14, "valore", paint::Text);
  drawPlot(svg, *this, false);
  // Only positive values have a logarithm; a sequence with another value is that value alone.
  if (values()[0] >= 1) drawPlot(svg, *this, true);
  svg.close();
}

void ThreeNAnswer::writeTable(std::string& out) const { writeStepTable(out, values()); }

}  // namespace numeri
