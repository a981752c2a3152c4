// The picture of a walk that runs into a cycle, shared by periodo (the
// remainders of a long division) and by quadcifre and cubicifre (the values
// of a sequence): the tail's nodes in rows, read as a text is, lead into the
// ring's first node at its top, and the ring goes round clockwise back to
// it. A ring too long to show whole shows its first and its last nodes, the
// gap between them said in its middle.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "svg_picture.h"

namespace numeri {

struct WalkNode {
  std::int64_t value;
  std::string_view paint;
  std::string said;   // the mark's value
  std::string label;  // beside the arrow that leaves the node (periodo's digit), or ""
};

class RingPicture {
 public:
  // Rings of more nodes show this many of them.
  static constexpr std::size_t MostRingNodes = 16;
  static constexpr std::size_t LastRingNodesShown = 3;

  // Whether a ring of ringSize nodes shows its node index.
  static bool shows(std::size_t index, std::size_t ringSize) {
    return ringSize <= MostRingNodes || index < MostRingNodes - LastRingNodesShown ||
           index >= ringSize - LastRingNodesShown;
  }

  // heading: a line above the picture (may be empty); ring: the nodes that
  // shows() keeps of a ring of ringSize; nodes: what they are, for the gap
  // ("resti"). The last tail node of a walk without a ring is where it ends.
  RingPicture(std::string heading, std::vector<WalkNode> tail, std::vector<WalkNode> ring,
              std::size_t ringSize, std::string_view nodes);

  double width() const { return width_; }
  double height() const { return height_; }
  // The ring nodes drawn: ringSize of them, or the first and the last few.
  std::size_t ringNodesShown() const { return ring_.size(); }
  void draw(SvgPicture& svg) const;

 private:
  void drawTail(SvgPicture& svg) const;
  double tailX(std::size_t index) const;
  double tailY(std::size_t index) const;
  void drawRing(SvgPicture& svg) const;
  // Where ring node index stands round the ring, as an angle clockwise from
  // the right (the first node at the top).
  double angle(std::size_t index) const;
  double ringX(double angle) const;
  double ringY(double angle) const;
  // The angle from a node's centre to the edge of its pill, along the ring.
  double clearance(std::size_t index) const;

  std::string heading_;
  std::vector<WalkNode> tail_;
  std::vector<WalkNode> ring_;
  std::size_t ringSize_;
  std::string_view nodes_;
  std::size_t hidden_ = 0;  // ring nodes between the first shown and the last ones
  std::size_t slots_ = 0;   // places round the ring: the nodes shown, and the gap's
  double radius_ = 0;
  double step_ = 0;              // from one tail node to the next in a row
  std::size_t tailAcross_ = 1;   // tail nodes in a row
  double tailLeft_ = 0;
  double centerX_ = 0;
  double tailTop_ = 0;
  double ringTop_ = 0;
  double width_ = 0;
  double height_ = 0;
};

}  // namespace numeri
