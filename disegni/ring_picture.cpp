/*
 * Draws a walk as rows of nodes that lead into a ring, or that simply end when there is no ring.
 * The constructor works out the whole layout from the widest pill, and the drawing methods only
 * read it, so the size is known before drawing. Places on the ring are angles that start at the
 * top and grow clockwise, since y grows downwards in SVG. The tail or the ring must have a node,
 * and the ring passed in must not be larger than ringSize.
 */
#include "ring_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "words.h"

namespace numeri {

namespace {

constexpr double Margin = 20;
constexpr double HeadingHeight = 34;
constexpr double RowStep = 50;
constexpr double LabelRoom = 24;  // outside the ring, for the arrows' labels
constexpr double NarrowestTail = 440;
// The gap of a ring too long to show takes the room of this many nodes.
constexpr std::size_t GapSlots = 2;

}  // namespace

RingPicture::RingPicture(std::string heading, std::vector<WalkNode> tail, std::vector<WalkNode> ring,
                         std::size_t ringSize, std::string_view nodes)
    : heading_(std::move(heading)),
      tail_(std::move(tail)),
      ring_(std::move(ring)),
      ringSize_(ringSize),
      nodes_(nodes) {
  // Unsigned, so more nodes than ringSize would wrap round to a huge count.
  hidden_ = ringSize_ - ring_.size();
  slots_ = ring_.size() + (hidden_ > 0 ? GapSlots : 0);
  double widest = SvgPicture::pillWidth(0);
  for (const auto* list : {&tail_, &ring_})
    for (const WalkNode& node : *list) widest = std::max(widest, SvgPicture::pillWidth(node.value));
  // Round the ring each node has its pill's width and room for an arrow.
  radius_ = slots_ < 2 ? 0 : std::max(64.0, static_cast<double>(slots_) * (widest + 34) / (2 * std::numbers::pi));
  const double ringWidth = slots_ < 2 ? widest + 4 * LabelRoom : 2 * (radius_ + LabelRoom) + widest;
  step_ = widest + 36;
  const double tailRoom = std::max(ringWidth, NarrowestTail);
  // How many nodes fit in a row: 440 / 76 gives 5. No more than the tail has, so a short tail
  // stays centred, and at least 1, since the rows are found by dividing by it.
  tailAcross_ = std::clamp<std::size_t>(static_cast<std::size_t>(tailRoom / step_), 1, std::max<std::size_t>(tail_.size(), 1));
  const double tailWidth = static_cast<double>(tailAcross_) * step_;
  // An estimate of 8 units for each byte of the heading; a character of several bytes counts as
  // more.
  const double headingWidth = 8.0 * static_cast<double>(heading_.size());
  width_ = 2 * Margin + std::max({ringWidth, tailWidth, headingWidth});
  centerX_ = width_ / 2;
  tailLeft_ = (width_ - tailWidth) / 2;
  tailTop_ = Margin + SvgPicture::PillHeight / 2 + (heading_.empty() ? 0 : HeadingHeight);
  // Rounded up: 7 nodes at 5 to a row take 2 rows, and an empty tail takes none.
  const std::size_t tailRows = (tail_.size() + tailAcross_ - 1) / tailAcross_;
  ringTop_ = tailTop_ + static_cast<double>(tailRows) * RowStep + (tailRows > 0 ? 10 : 0);
  // The middle of the lowest node: the tail's last one without a ring, otherwise the bottom of the
  // circle.
  const double lastY = ring_.empty() ? tailY(tail_.size() - 1) : ringTop_ + 2 * radius_;
  height_ = lastY + SvgPicture::PillHeight / 2 + Margin + (slots_ < 2 ? 0 : LabelRoom);
}

double RingPicture::tailX(std::size_t index) const {
  // A walk that ends in a row of its own without a ring ends in the middle.
  if (tail_.size() == 1) return centerX_;
  // The middle of the node's column. Each row runs from left to right, and the next one starts
  // again at the left.
  return tailLeft_ + (static_cast<double>(index % tailAcross_) + 0.5) * step_;
}

double RingPicture::tailY(std::size_t index) const {
  return tailTop_ + static_cast<double>(index / tailAcross_) * RowStep;
}

double RingPicture::angle(std::size_t index) const {
  const std::size_t first = ring_.size() - (hidden_ > 0 ? LastRingNodesShown : 0);
  // Nodes after the gap move on by its slots. If 10 nodes were drawn, the last 2 of them after the
  // gap, nodes 0 to 7 would keep their slots and 8 and 9 would take 10 and 11 of 12.
  const std::size_t slot = index < first ? index : index + GapSlots;
  return -std::numbers::pi / 2 + 2 * std::numbers::pi * static_cast<double>(slot) / static_cast<double>(slots_);
}

double RingPicture::ringX(double a) const { return centerX_ + radius_ * std::cos(a); }
double RingPicture::ringY(double a) const { return ringTop_ + radius_ + radius_ * std::sin(a); }

double RingPicture::clearance(std::size_t index) const {
  const double a = angle(index);
  // How far the pill reaches along the ring from its middle: half its width at the top and bottom,
  // half its height at the sides, a mix between, and 5 to spare. Divided by the radius it becomes
  // an angle, so this is for rings of two slots or more, where the radius is not 0.
  const double along = SvgPicture::pillWidth(ring_[index].value) / 2 * std::abs(std::sin(a)) +
                       SvgPicture::PillHeight / 2 * std::abs(std::cos(a)) + 5;
  return along / radius_;
}

void RingPicture::draw(SvgPicture& svg) const {
  if (!heading_.empty()) svg.text(width_ / 2, Margin + 14, heading_, paint::Text);
  drawTail(svg);
  drawRing(svg);
}

void RingPicture::drawTail(SvgPicture& svg) const {
  const double half = SvgPicture::PillHeight / 2;
  for (std::size_t i = 0; i < tail_.size(); ++i) {
    const double x = tailX(i);
    const double y = tailY(i);
    const bool last = i + 1 == tail_.size();
    // Without a ring the last node leads nowhere and gets no arrow.
    if (last && ring_.empty()) break;
    // To the next node in the row, to the first of the next row, or into the ring.
    const double toX = last ? centerX_ : tailX(i + 1);
    const double toY = last ? ringTop_ : tailY(i + 1);
    const std::string& label = tail_[i].label;
    // An exact comparison works here, because nodes of one row get their y from the same
    // calculation.
    if (toY == y) {
      const double fromEdge = x + SvgPicture::pillWidth(tail_[i].value) / 2 + 3;
      const double toEdge = toX - SvgPicture::pillWidth(last ? ring_[0].value : tail_[i + 1].value) / 2 - 3;
      svg.arrow(fromEdge, y, toEdge, y, paint::Link);
      if (!label.empty()) svg.text((fromEdge + toEdge) / 2, y - 7, label, paint::Note);
    } else {
      svg.arrow(x, y + half + 2, toX, toY - half - 3, paint::Link);
      if (!label.empty()) svg.text((x + toX) / 2 + 10, (y + toY) / 2 + 4, label, paint::Note, Anchor::Start);
    }
  }
  // The pills come after all the arrows, so they lie over them.
  for (std::size_t i = 0; i < tail_.size(); ++i) {
    svg.openMark(tail_[i].said);
    svg.numberPill(tailX(i), tailY(i), tail_[i].value, tail_[i].paint);
    svg.closeMark();
  }
}

void RingPicture::drawRing(SvgPicture& svg) const {
  if (ring_.empty()) return;
  if (slots_ == 1) {
    // A node that leads to itself: a loop on its right.
    const double x = centerX_ + SvgPicture::pillWidth(ring_[0].value) / 2;
    svg.openPath(paint::Link);
    svg.moveTo(x, ringTop_ - 6);
    svg.arcTo(12, x, ringTop_ + 6, true);
    svg.closePath();
    // Points left, back into the pill that the loop started from.
    svg.arrowHead(x, ringTop_ + 6, -1, 0, paint::Link);
    if (!ring_[0].label.empty()) svg.text(x + 30, ringTop_ + 5, ring_[0].label, paint::Note, Anchor::Start);
  } else {
    for (std::size_t i = 0; i < ring_.size(); ++i) {
      const std::size_t next = (i + 1) % ring_.size();
      // The arc that ends at the first node after the gap is the one that crosses it.
      const bool gap = hidden_ > 0 && next == ring_.size() - LastRingNodesShown;
      double from = angle(i) + clearance(i);
      double to = angle(next) - clearance(next);
      // The closing arc ends at the top, whose angle is the smallest. In a ring of 4 it runs from
      // about π to -π/2, and the middle would fall on the opposite side; a full turn more makes
      // the end 3π/2 and puts the label beside its arc.
      if (next == 0) to += 2 * std::numbers::pi;
      svg.openPath(gap ? paint::Faint : paint::Link);
      svg.moveTo(ringX(from), ringY(from));
      svg.arcTo(radius_, ringX(to), ringY(to));
      svg.closePath();
      const double middle = (from + to) / 2;
      const double outside = radius_ + 16;
      const double labelX = centerX_ + outside * std::cos(middle);
      const double labelY = ringTop_ + radius_ + outside * std::sin(middle) + 4;
      if (gap) {
        // What the gap stands for, in the ring's middle.
        std::string hidden = "… altri ";
        appendNumber(hidden, static_cast<std::int64_t>(hidden_));
        hidden += ' ';
        hidden += nodes_;
        hidden += " …";
        svg.text(centerX_, ringTop_ + radius_ + 5, hidden, paint::Note);
        // The faint arc gets no arrowhead and no digit, since it stands for many steps.
        continue;
      }
      // The direction is the circle's tangent at the arc's end, towards growing angles.
      svg.arrowHead(ringX(to), ringY(to), -std::sin(to), std::cos(to), paint::Link);
      if (!ring_[i].label.empty()) svg.text(labelX, labelY, ring_[i].label, paint::Note);
    }
  }
  for (std::size_t i = 0; i < ring_.size(); ++i) {
    const double a = angle(i);
    svg.openMark(ring_[i].said);
    svg.numberPill(ringX(a), ringY(a), ring_[i].value, ring_[i].paint);
    svg.closeMark();
  }
}

}  // namespace numeri
