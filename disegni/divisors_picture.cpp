// divisori's picture: the divisors as grids. The rows are the powers of the
// prime with the largest exponent, the columns those of the next; every
// combination of the powers of the other primes has a grid of its own. Each
// cell holds the product of its row, its column and its grid: 1 stands in the
// top left corner of the first grid, the number in the bottom right of the
// last.
#include <algorithm>
#include <cmath>
#include <vector>

#include "data_table.h"
#include "divisors_answer.h"
#include "svg_picture.h"
#include "words.h"

namespace numeri {

namespace {

constexpr double Margin = 16;
constexpr double HeaderWidth = 48;   // the powers of the rows' prime
constexpr double HeaderHeight = 20;  // the grid's name, the powers of the columns' prime
constexpr double CellHeight = 22;
constexpr double GridGap = 18;

struct PrimePower {
  std::int32_t prime;
  int exponent;
};

// A divisor: its value and the exponent of each prime of the number, in the
// layout's order (rows, columns, then the others).
struct Cell {
  std::int64_t value;
  std::vector<int> exponents;
};

// The primes in the layout's order: the largest exponents make the rows and
// the columns, so that the grids are the fewest; the others number the grids.
struct Layout {
  std::vector<PrimePower> primes;
  int grids = 1;
  int gridsAcross = 1;
  double cellWidth = 0;

  int exponentOf(std::size_t prime) const { return prime < primes.size() ? primes[prime].exponent : 0; }
  int rows() const { return exponentOf(0) + 1; }
  int columns() const { return exponentOf(1) + 1; }
  double gridWidth() const { return HeaderWidth + columns() * cellWidth; }
  double gridHeight() const { return 2 * HeaderHeight + rows() * CellHeight; }
  int gridsDown() const { return (grids + gridsAcross - 1) / gridsAcross; }

  // The cell at row and column of grid, whose exponents of the other primes
  // count with the first of them changing fastest.
  Cell cell(int grid, int row, int column) const {
    Cell cell{1, std::vector<int>(primes.size(), 0)};
    for (std::size_t i = 0; i < primes.size(); ++i) {
      int exponent = 0;
      if (i == 0) {
        exponent = row;
      } else if (i == 1) {
        exponent = column;
      } else {
        exponent = grid % (primes[i].exponent + 1);
        grid /= primes[i].exponent + 1;
      }
      cell.exponents[i] = exponent;
      for (int k = 0; k < exponent; ++k) cell.value *= primes[i].prime;
    }
    return cell;
  }

  // "2³ · 3² · 5" from the exponents of the primes from first on (1 when all are 0).
  std::string factorization(const std::vector<int>& exponents, std::size_t first = 0) const {
    std::vector<std::int32_t> bases, powers;
    for (std::size_t i = first; i < primes.size(); ++i) {
      if (exponents[i] == 0) continue;
      bases.push_back(primes[i].prime);
      powers.push_back(exponents[i]);
    }
    std::string text;
    appendFactorization(text, bases, powers);
    return text;
  }
};

Layout layoutOf(const DivisorsAnswer& answer) {
  Layout layout;
  for (std::size_t i = 0; i < answer.factors().size(); ++i)
    layout.primes.push_back({answer.factors()[i], answer.exponents()[i]});
  std::stable_sort(layout.primes.begin(), layout.primes.end(),
                   [](const PrimePower& a, const PrimePower& b) { return a.exponent > b.exponent; });
  for (std::size_t i = 2; i < layout.primes.size(); ++i) layout.grids *= layout.primes[i].exponent + 1;
  std::string widest;
  appendNumber(widest, answer.number());
  layout.cellWidth = 14 + 8 * static_cast<double>(widest.size());
  // As many grids across as make the whole about as wide as it is high.
  const double across = std::sqrt(layout.grids * (layout.gridHeight() + GridGap) / (layout.gridWidth() + GridGap));
  layout.gridsAcross = std::clamp(static_cast<int>(std::lround(across)), 1, layout.grids);
  return layout;
}

std::string description(const DivisorsAnswer& answer, const Layout& layout) {
  if (layout.primes.empty()) return "1 ha un solo divisore, 1 stesso.";
  std::string text = "I ";
  appendNumber(text, static_cast<std::int64_t>(answer.divisors().size()));
  text += " divisori di ";
  appendNumber(text, answer.number());
  text += " = ";
  appendFactorization(text, answer.factors(), answer.exponents());
  if (layout.grids == 1) {
    text += ", in una tabella";
  } else {
    text += ", in ";
    appendNumber(text, layout.grids);
    text += " tabelle, una per ogni prodotto di potenze di ";
    std::vector<std::int32_t> others;
    for (std::size_t i = 2; i < layout.primes.size(); ++i) others.push_back(layout.primes[i].prime);
    appendList(text, others);
  }
  text += ": nelle righe le potenze di ";
  appendNumber(text, layout.primes[0].prime);
  text += " da 1 a ";
  appendPower(text, layout.primes[0].prime, layout.primes[0].exponent);
  if (layout.primes.size() > 1) {
    text += ", nelle colonne quelle di ";
    appendNumber(text, layout.primes[1].prime);
    text += " da 1 a ";
    appendPower(text, layout.primes[1].prime, layout.primes[1].exponent);
  }
  text += ". Ogni casella è il prodotto della sua riga, della sua colonna";
  text += layout.grids > 1 ? " e della sua tabella; 1 è in alto a sinistra nella prima tabella, "
                           : "; 1 è in alto a sinistra, ";
  appendNumber(text, answer.number());
  text += layout.grids > 1 ? " in basso a destra nell'ultima." : " in basso a destra.";
  return text;
}

// The powers of a prime along a grid's side: 2⁰, 2¹, 2², ...
void sideLabel(SvgPicture& svg, double x, double y, Anchor anchor, const PrimePower& prime, int exponent) {
  svg.openText(x, y, paint::Note, anchor);
  svg.numberPart(prime.prime);
  svg.exponentPart(exponent);
  svg.closeText();
}

void drawGrid(SvgPicture& svg, const Layout& layout, int grid, std::int64_t n, double left, double top) {
  if (layout.primes.size() > 2) {
    const Cell first = layout.cell(grid, 0, 0);
    svg.text(left, top + 14, "× " + layout.factorization(first.exponents, 2), paint::Note, Anchor::Start);
  }
  const double cellsLeft = left + HeaderWidth;
  const double cellsTop = top + 2 * HeaderHeight;
  if (layout.primes.size() > 1)
    for (int column = 0; column < layout.columns(); ++column)
      sideLabel(svg, cellsLeft + (column + 0.5) * layout.cellWidth, cellsTop - 6, Anchor::Middle,
                layout.primes[1], column);
  for (int row = 0; row < layout.rows(); ++row)
    if (!layout.primes.empty())
      sideLabel(svg, cellsLeft - 6, cellsTop + row * CellHeight + 15, Anchor::End, layout.primes[0], row);
  // The corners of 1 and n last, so that no cell covers their frames.
  for (const bool corners : {false, true}) {
    for (int row = 0; row < layout.rows(); ++row) {
      for (int column = 0; column < layout.columns(); ++column) {
        const Cell cell = layout.cell(grid, row, column);
        const bool corner = cell.value == 1 || cell.value == n;
        if (corner != corners) continue;
        std::string said;
        appendNumber(said, cell.value);
        if (cell.value > 1) said += " = " + layout.factorization(cell.exponents);
        svg.openMark(said);
        const double x = cellsLeft + column * layout.cellWidth;
        const double y = cellsTop + row * CellHeight;
        svg.rect(x, y, layout.cellWidth, CellHeight, corner ? paint::Marked : paint::Cell);
        std::string digits;
        appendNumber(digits, cell.value);
        svg.text(x + layout.cellWidth / 2, y + 15, digits, paint::Text);
        svg.closeMark();
      }
    }
  }
}

}  // namespace

void DivisorsAnswer::writePicture(std::string& out) const {
  const Layout layout = layoutOf(*this);
  const double width =
      2 * Margin + layout.gridsAcross * layout.gridWidth() + (layout.gridsAcross - 1) * GridGap;
  const double height =
      2 * Margin + layout.gridsDown() * layout.gridHeight() + (layout.gridsDown() - 1) * GridGap;
  std::string title = "I divisori di ";
  appendNumber(title, number());
  SvgPicture svg(out, std::max(width, 240.0), height, title, description(*this, layout));
  for (int grid = 0; grid < layout.grids; ++grid) {
    const double left = Margin + (grid % layout.gridsAcross) * (layout.gridWidth() + GridGap);
    const double top = Margin + (grid / layout.gridsAcross) * (layout.gridHeight() + GridGap);
    svg.openPart();
    drawGrid(svg, layout, grid, number(), left, top);
    svg.closeGroup();
  }
  svg.close();
}

void DivisorsAnswer::writeTable(std::string& out) const {
  // The cells in the dialogue's order, the increasing one.
  const Layout layout = layoutOf(*this);
  std::vector<Cell> cells;
  for (int grid = 0; grid < layout.grids; ++grid)
    for (int row = 0; row < layout.rows(); ++row)
      for (int column = 0; column < layout.columns(); ++column) cells.push_back(layout.cell(grid, row, column));
  std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.value < b.value; });
  DataTable table(out, {"divisore", "scomposizione"});
  for (const Cell& cell : cells)
    table.openRow().number(cell.value).text(layout.factorization(cell.exponents)).closeRow();
  table.close();
}

}  // namespace numeri
