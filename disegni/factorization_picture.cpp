// fattori's picture: the factor tree. The number splits into its smallest
// prime factor and the rest, and the rest again, down to a prime; the
// factorization stands under it.
#include <algorithm>
#include <vector>

#include "data_table.h"
#include "factorization_answer.h"
#include "svg_picture.h"
#include "words.h"

namespace numeri {

namespace {

constexpr double Width = 420;
constexpr double Column = 260;   // where the rests go down
constexpr double LeafShift = 100;  // the primes to their left
constexpr double RowHeight = 52;
constexpr double Top = 30;

// The prime factors once for each time they divide, in increasing order.
std::vector<std::int64_t> primesWithRepeats(const FactorizationAnswer& answer) {
  std::vector<std::int64_t> primes;
  for (std::size_t i = 0; i < answer.factors().size(); ++i)
    primes.insert(primes.end(), static_cast<std::size_t>(answer.exponents()[i]), answer.factors()[i]);
  return primes;
}

// 0 and 1 have no tree: 0 is written as itself, 1 has no prime factor.
bool hasTree(const FactorizationAnswer& answer) { return answer.number() > 1; }

std::string description(const FactorizationAnswer& answer) {
  const std::int64_t n = answer.number();
  std::string text;
  appendNumber(text, n);
  if (n == 0) return text + " non si scompone in fattori primi: ogni numero lo divide.";
  if (n == 1) return text + " non ha fattori primi: non c'è nessun albero.";
  const auto primes = primesWithRepeats(answer);
  if (primes.size() == 1) return text + " è un numero primo: l'albero è la sola radice.";
  text = "L'albero dei fattori di ";
  appendNumber(text, n);
  text += ": ";
  std::int64_t rest = n;
  for (std::size_t i = 0; i + 1 < primes.size(); ++i) {
    if (i > 0) text += i + 2 == primes.size() ? " e " : ", ";
    appendNumber(text, rest);
    text += " = ";
    appendNumber(text, primes[i]);
    text += " · ";
    rest /= primes[i];
    appendNumber(text, rest);
  }
  text += "; le foglie sono i fattori primi: ";
  appendNumber(text, n);
  text += " = ";
  appendFactorization(text, answer.factors(), answer.exponents());
  text += '.';
  return text;
}

// A node: the number in a pill, a mark that says what it is.
void drawNode(SvgPicture& svg, double x, double y, std::int64_t value, std::string_view paint,
              std::string_view said) {
  svg.openMark(said);
  svg.numberPill(x, y, value, paint);
  svg.closeMark();
}

}  // namespace

void FactorizationAnswer::writePicture(std::string& out) const {
  const auto primes = hasTree(*this) ? primesWithRepeats(*this) : std::vector<std::int64_t>{};
  const std::size_t levels = std::max<std::size_t>(primes.size(), 1);
  const double height = Top + static_cast<double>(levels - 1) * RowHeight + 70;
  std::string title = "L'albero dei fattori di ";
  appendNumber(title, n_);
  SvgPicture svg(out, Width, height, title, description(*this));

  std::int64_t rest = n_;
  double y = Top;
  for (std::size_t i = 0; i + 1 < primes.size(); ++i) {
    const std::int64_t next = rest / primes[i];
    svg.line(Column, y + 14, Column - LeafShift, y + RowHeight - 14, paint::Link);
    svg.line(Column, y + 14, Column, y + RowHeight - 14, paint::Link);
    std::string said;
    appendNumber(said, rest);
    said += " = ";
    appendNumber(said, primes[i]);
    said += " · ";
    appendNumber(said, next);
    drawNode(svg, Column, y, rest, paint::Node, said);
    std::string prime;
    appendNumber(prime, primes[i]);
    drawNode(svg, Column - LeafShift, y + RowHeight, primes[i], paint::Leaf, prime + " è primo");
    rest = next;
    y += RowHeight;
  }
  std::string last;
  appendNumber(last, rest);
  // A number that does not split stands alone, in the middle.
  drawNode(svg, primes.size() < 2 ? Width / 2 : Column, y, rest, primes.empty() ? paint::Node : paint::Leaf,
           primes.empty() ? last : last + " è primo");

  // The factorization, as the line form writes it.
  svg.openText(Width / 2, y + 56, paint::Text);
  svg.numberPart(n_);
  svg.textPart(" = ");
  for (std::size_t i = 0; i < factors().size(); ++i) {
    if (i > 0) svg.textPart(" · ");
    svg.powerPart(factors()[i], exponents()[i]);
  }
  if (factors().empty()) svg.textPart("1");
  svg.closeText();
  svg.close();
}

void FactorizationAnswer::writeTable(std::string& out) const {
  DataTable table(out, {"numero", "fattore primo", "quoziente"});
  std::int64_t rest = n_;
  if (hasTree(*this)) {
    for (const std::int64_t prime : primesWithRepeats(*this)) {
      table.openRow().number(rest).number(prime).number(rest / prime).closeRow();
      rest /= prime;
    }
  }
  table.close();
}

}  // namespace numeri
