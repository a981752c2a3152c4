/*
 * Writes an SVG document by appending to the caller's string as each call comes, so the order of
 * calls is the order of painting, later shapes over earlier ones. Shapes go through one helper
 * that formats attributes and class, and numbers through one rounding routine. Texts, paths, marks
 * and groups are opened and closed by separate calls, which the caller must pair and nest
 * properly. The one state kept between calls is whether the last text written is a raised
 * exponent.
 */
#include "svg_picture.h"

#include <cmath>

#include "words.h"

namespace numeri {

namespace {

// The colours of a printed page, from the PC's palette.
constexpr std::string_view Style =
    "<style>"
    ".d-fondo{fill:#ffffff}"
    ".d-testo{fill:#000000;font:14px sans-serif}"
    ".d-nota{fill:#555555;font:11px sans-serif}"
    ".d-asse{stroke:#000000;stroke-width:1;fill:none}"
    ".d-griglia{stroke:#aaaaaa;stroke-width:0.5;fill:none}"
    ".d-legame{stroke:#555555;stroke-width:1.2;fill:none}"
    ".d-nodo{fill:#ffffff;stroke:#0000aa;stroke-width:1.5}"
    ".d-foglia{fill:#ffffff;stroke:#00aa00;stroke-width:2}"
    ".d-segnato{fill:#ffffff;stroke:#aa0000;stroke-width:2.5}"
    ".d-tenue{fill:#ffffff;stroke:#555555;stroke-width:1;stroke-dasharray:3 2}"
    ".d-pieno{fill:#0000aa}"
    ".d-altro{fill:#00aa00}"
    ".d-linea{stroke:#0000aa;stroke-width:1.5;fill:none}"
    ".d-cella{fill:#ffffff;stroke:#555555;stroke-width:1}"
    "path.d-segnato,line.d-segnato{fill:none}"
    // A marked text keeps a rim of the background, legible over the lines it crosses.
    "text.d-segnato{fill:#aa0000;stroke:#ffffff;stroke-width:3px;stroke-linejoin:round;paint-order:stroke;"
    "font:bold 14px sans-serif}"
    "</style>";

}  // namespace

// The string is held by reference and must outlive the picture. Title and description come before
// any shape, and the background rectangle comes first among the shapes, since anything written
// before it would be covered.
SvgPicture::SvgPicture(std::string& out, double width, double height, std::string_view title,
                       std::string_view description)
    : out_(out) {
  out_ += R"(<svg xmlns="http://www.w3.org/2000/svg" role="img" viewBox="0 0 )";
  coordinate(width);
  out_ += ' ';
  coordinate(height);
  out_ += '"';
  attribute("width", width);
  attribute("height", height);
  out_ += "><title>";
  escaped(title);
  out_ += "</title><desc>";
  escaped(description);
  out_ += "</desc>";
  out_ += Style;
  rect(0, 0, width, height, paint::Background);
}

// Tenths of a unit are enough for any picture here, and keep the text short.
void SvgPicture::coordinate(double value) {
  // Rounding comes first, on the whole value, so that a carry reaches the units: 9.96 gives 100
  // tenths and is written "10", 12.34 gives 123 and is written "12.3".
  const long tenths = std::lround(value * 10);
  const long whole = tenths / 10;
  const long tenth = std::labs(tenths % 10);
  // Integer division drops the sign when the whole part is 0: -0.3 gives -3 tenths and whole 0, so
  // the minus has to be written here.
  if (tenths < 0 && whole == 0) out_ += '-';
  appendNumber(out_, whole);
  if (tenth != 0) {
    out_ += '.';
    out_ += static_cast<char>('0' + tenth);
  }
}

void SvgPicture::attribute(std::string_view name, double value) {
  out_ += ' ';
  out_ += name;
  out_ += "=\"";
  coordinate(value);
  out_ += '"';
}

void SvgPicture::paintClass(std::string_view paint) {
  out_ += " class=\"";
  out_ += paint;
  out_ += '"';
}

// Replaces the characters that would end or open markup. Bytes of UTF-8 letters match no case and
// pass through unchanged.
void SvgPicture::escaped(std::string_view text) {
  for (const char ch : text) {
    switch (ch) {
      case '&': out_ += "&amp;"; break;
      case '<': out_ += "&lt;"; break;
      case '>': out_ += "&gt;"; break;
      case '"': out_ += "&quot;"; break;
      default: out_ += ch;
    }
  }
}

void SvgPicture::shape(std::string_view element, std::initializer_list<Attribute> attributes,
                       std::string_view paint) {
  out_ += '<';
  out_ += element;
  for (const auto& [name, value] : attributes) attribute(name, value);
  paintClass(paint);
  out_ += "/>";
}

void SvgPicture::line(double x1, double y1, double x2, double y2, std::string_view paint) {
  shape("line", {{"x1", x1}, {"y1", y1}, {"x2", x2}, {"y2", y2}}, paint);
}

void SvgPicture::arrow(double x1, double y1, double x2, double y2, std::string_view paint) {
  line(x1, y1, x2, y2, paint);
  arrowHead(x2, y2, x2 - x1, y2 - y1, paint);
}

void SvgPicture::arrowHead(double x, double y, double dx, double dy, std::string_view paint) {
  const double length = std::hypot(dx, dy);
  // Equal ends give no direction, and the divisions below would be by zero.
  if (length == 0) return;
  // Two strokes of 7 units back from the point, 25 degrees off the line.
  const double ux = -dx / length;
  const double uy = -dy / length;
  const double c = std::cos(0.44);
  const double s = std::sin(0.44);
  // The reversed unit direction is turned by 0.44 radians to either side and scaled by 7. For a
  // head at (10, 0) pointing right, the path runs from (3.7, -3) to (10, 0) to (3.7, 3).
  openPath(paint);
  moveTo(x + 7 * (ux * c - uy * s), y + 7 * (uy * c + ux * s));
  lineTo(x, y);
  lineTo(x + 7 * (ux * c + uy * s), y + 7 * (uy * c - ux * s));
  closePath();
}

void SvgPicture::rect(double x, double y, double width, double height, std::string_view paint) {
  shape("rect", {{"x", x}, {"y", y}, {"width", width}, {"height", height}}, paint);
}

double SvgPicture::pillWidth(std::int64_t value) {
  std::string digits;
  appendNumber(digits, value);
  // 14 units for the two ends together and 8.5 for each character, a minus sign included: two
  // characters give 31.
  return 14 + 8.5 * static_cast<double>(digits.size());
}

void SvgPicture::numberPill(double x, double y, std::int64_t value, std::string_view paint) {
  const double width = pillWidth(value);
  shape("rect",
        {{"x", x - width / 2}, {"y", y - PillHeight / 2}, {"width", width}, {"height", PillHeight},
         {"rx", PillHeight / 2}},
        paint);
  // The text goes after the box to lie over it. Its y is the baseline, so it sits 5 units below
  // the centre to look centred in height.
  openText(x, y + 5, paint::Text);
  numberPart(value);
  closeText();
}

double SvgPicture::markedWidth(std::string_view text) {
  // Bold letters of 14 units; a byte that continues a UTF-8 character is not one.
  double width = 0;
  // Continuation bytes have 10 as their top two bits, so "è", two bytes long, adds 9 once.
  for (const char ch : text)
    if ((static_cast<unsigned char>(ch) & 0xc0) != 0x80) width += 9;
  return width;
}

void SvgPicture::circle(double cx, double cy, double r, std::string_view paint) {
  shape("circle", {{"cx", cx}, {"cy", cy}, {"r", r}}, paint);
}

namespace {

std::string_view anchorName(Anchor anchor) {
  switch (anchor) {
    case Anchor::Start: return "start";
    case Anchor::End: return "end";
    case Anchor::Middle: break;
  }
  return "middle";
}

}  // namespace

void SvgPicture::text(double x, double y, std::string_view text, std::string_view paint,
                      Anchor anchor) {
  openText(x, y, paint, anchor);
  textPart(text);
  closeText();
}

void SvgPicture::openText(double x, double y, std::string_view paint, Anchor anchor) {
  out_ += "<text";
  attribute("x", x);
  attribute("y", y);
  out_ += " text-anchor=\"";
  out_ += anchorName(anchor);
  out_ += '"';
  paintClass(paint);
  out_ += '>';
  // closeText leaves the flag as it is; without this reset, a text that ended in an exponent would
  // push the start of the next one down.
  raised_ = false;
}

void SvgPicture::textPart(std::string_view text) {
  openLowered();
  escaped(text);
  closeLowered();
}

void SvgPicture::numberPart(std::int64_t value) {
  openLowered();
  appendNumber(out_, value);
  closeLowered();
}

void SvgPicture::exponentPart(std::int64_t exponent) {
  // The shift of -6 outlasts its tspan, so an exponent straight after another is already at the
  // right height and must not be raised again.
  out_ += raised_ ? R"(<tspan>)" : R"(<tspan dy="-6" font-size="75%">)";
  appendNumber(out_, exponent);
  out_ += "</tspan>";
  raised_ = true;
}

void SvgPicture::powerPart(std::int64_t base, std::int64_t exponent) {
  numberPart(base);
  if (exponent >= 2) exponentPart(exponent);
}

// The part after a raised exponent brings the line back down, for itself
// and for what follows it.
void SvgPicture::openLowered() {
  // Undoes the exponent's -6. After 2 raised to 3, a following " + 1" opens with a shift of 6 and
  // stands level with the 2 again.
  if (raised_) out_ += R"(<tspan dy="6">)";
}

void SvgPicture::closeLowered() {
  if (!raised_) return;
  out_ += "</tspan>";
  // Cleared only after the part is written, because both helpers test the flag: one to open the
  // tspan, the other to close it.
  raised_ = false;
}

void SvgPicture::closeText() { out_ += "</text>"; }

// Leaves the path's data attribute open, so only moveTo, lineTo and arcTo may write until
// closePath ends it.
void SvgPicture::openPath(std::string_view paint) {
  out_ += "<path";
  paintClass(paint);
  out_ += " d=\"";
}

void SvgPicture::moveTo(double x, double y) {
  out_ += 'M';
  coordinate(x);
  out_ += ' ';
  coordinate(y);
}

void SvgPicture::lineTo(double x, double y) {
  out_ += 'L';
  coordinate(x);
  out_ += ' ';
  coordinate(y);
}

void SvgPicture::arcTo(double r, double x, double y, bool large) {
  out_ += 'A';
  coordinate(r);
  out_ += ' ';
  coordinate(r);
  // The three values are the ellipse's rotation, the large-arc flag and the sweep flag. Sweep
  // stays 1, which is clockwise because y grows downwards.
  out_ += large ? " 0 1 1 " : " 0 0 1 ";
  coordinate(x);
  out_ += ' ';
  coordinate(y);
}

void SvgPicture::closePath() { out_ += "\"/>"; }

void SvgPicture::openMark(std::string_view value) {
  out_ += R"(<g class="d-segno"><title>)";
  escaped(value);
  out_ += "</title>";
}

void SvgPicture::closeMark() { out_ += "</g>"; }

void SvgPicture::openGroup(std::string_view name, bool hidden) {
  out_ += "<g";
  paintClass(name);
  if (hidden) out_ += R"( display="none")";
  out_ += '>';
}

void SvgPicture::closeGroup() { out_ += "</g>"; }

// No destructor does this: the caller must call it once, after the last shape and with its groups
// closed.
void SvgPicture::close() { out_ += "</svg>"; }

}  // namespace numeri
