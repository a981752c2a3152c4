// A picture as one SVG document, written straight into a text: its title and
// text alternative first, the suite's palette as classes (the colours of a
// printed page; the page shows them on its dark screen with its own), and
// marks that show their value when touched or hovered.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace numeri {

// The class of each kind of shape; the style sheet in the picture gives it
// its colours.
namespace paint {
inline constexpr std::string_view Background = "d-fondo";
inline constexpr std::string_view Text = "d-testo";
inline constexpr std::string_view Note = "d-nota";       // smaller and dimmer
inline constexpr std::string_view Axis = "d-asse";
inline constexpr std::string_view Grid = "d-griglia";
inline constexpr std::string_view Link = "d-legame";     // an arrow or edge between marks
inline constexpr std::string_view Node = "d-nodo";
inline constexpr std::string_view Leaf = "d-foglia";     // a node that ends a path (a prime)
inline constexpr std::string_view Marked = "d-segnato";  // the one the picture points out
inline constexpr std::string_view Faint = "d-tenue";     // a node the answer did not reach
inline constexpr std::string_view Fill = "d-pieno";
inline constexpr std::string_view OtherFill = "d-altro";
inline constexpr std::string_view Line = "d-linea";
inline constexpr std::string_view Cell = "d-cella";
}  // namespace paint

enum class Anchor { Start, Middle, End };

class SvgPicture {
 public:
  // Opens the document: width × height user units, title and description
  // (UTF-8) as its accessible name and text alternative.
  SvgPicture(std::string& out, double width, double height, std::string_view title,
             std::string_view description);
  SvgPicture(const SvgPicture&) = delete;
  SvgPicture& operator=(const SvgPicture&) = delete;

  void line(double x1, double y1, double x2, double y2, std::string_view paint);
  // An arrow from (x1, y1) to (x2, y2), its head at the end.
  void arrow(double x1, double y1, double x2, double y2, std::string_view paint);
  void rect(double x, double y, double width, double height, std::string_view paint);
  // A number in a rounded box centred at (x, y), pillWidth(value) wide and
  // PillHeight high.
  static constexpr double PillHeight = 26;
  static double pillWidth(std::int64_t value);
  void numberPill(double x, double y, std::int64_t value, std::string_view paint);
  void circle(double cx, double cy, double r, std::string_view paint);
  // About how wide a text of paint::Marked is (UTF-8): a guess a little
  // over its width, to keep it inside the picture.
  static double markedWidth(std::string_view text);
  void text(double x, double y, std::string_view text, std::string_view paint,
            Anchor anchor = Anchor::Middle);
  // A text written in parts, with raised exponents among them.
  void openText(double x, double y, std::string_view paint, Anchor anchor = Anchor::Middle);
  void textPart(std::string_view text);
  void numberPart(std::int64_t value);
  // exponent raised after what was written before it.
  void exponentPart(std::int64_t exponent);
  // base, then exponent raised (no exponent when it is below 2).
  void powerPart(std::int64_t base, std::int64_t exponent);
  void closeText();
  // A path of straight lines: moveTo, then lineTo for each further point.
  void openPath(std::string_view paint);
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  // A clockwise arc of the circle of radius r to (x, y), the longer way
  // round when large.
  void arcTo(double r, double x, double y, bool large = false);
  void closePath();
  // An arrow's head at (x, y), pointing along (dx, dy).
  void arrowHead(double x, double y, double dx, double dy, std::string_view paint);
  // The shapes up to closeMark make one mark: touched or hovered, it shows
  // value (UTF-8).
  void openMark(std::string_view value);
  void closeMark();
  // Shapes up to closeGroup belong to a group of this class (the page may
  // show one group and hide another).
  void openGroup(std::string_view name, bool hidden = false);
  // A part of a picture of many marks: a group of class d-parte at the top,
  // ended by closeGroup. The page puts the parts in a few at a time, so that
  // no frame spends more than its budget on them.
  void openPart() { openGroup("d-parte"); }
  void closeGroup();
  void close();

 private:
  struct Attribute {
    std::string_view name;
    double value;
  };
  // An element without content: <element name="value"... class="paint"/>.
  void shape(std::string_view element, std::initializer_list<Attribute> attributes, std::string_view paint);
  void coordinate(double value);
  void attribute(std::string_view name, double value);
  void paintClass(std::string_view paint);
  void escaped(std::string_view text);
  void openLowered();
  void closeLowered();

  std::string& out_;
  bool raised_ = false;  // the text written last is a raised exponent
};

}  // namespace numeri
