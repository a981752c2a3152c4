// periodo's picture: the long division after the comma as a walk of
// remainders, each arrow labelled with the digit it gives; the pre-period's
// remainders lead into the ring of the period's, or down to 0 when the
// division ends.
#include <vector>

#include "data_table.h"
#include "period_answer.h"
#include "ring_picture.h"
#include "words.h"

namespace numeri {

namespace {

// Counts the digits after the comma; the integer part is always written whole.
constexpr std::size_t MostDigitsInHeading = 24;

struct Step {
  std::int8_t digit;
  std::int32_t remainder;
};

class StepList final : public PeriodAnswer::StepVisitor {
 public:
  void step(std::int8_t digit, std::int32_t remainder) override { steps.push_back({digit, remainder}); }
  std::vector<Step> steps;
};

// Walks the division once and keeps its steps, so that the functions below can look ahead and go
// back by index.
std::vector<Step> stepsOf(const PeriodAnswer& answer) {
  StepList list;
  answer.walkSteps(list);
  return list.steps;
}

// "1/12 = 0,08(3)", its digits cut after a few.
std::string heading(const PeriodAnswer& answer, const std::vector<Step>& steps) {
  const auto& fraction = answer.fraction();
  std::string text;
  appendNumber(text, fraction.numerator);
  text += '/';
  appendNumber(text, fraction.denominator);
  text += " = ";
  appendNumber(text, fraction.quotient);
  // An exact division such as 6/3 has no steps and stands as "6/3 = 2", without a comma.
  if (steps.empty()) return text;
  text += ',';
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (i == static_cast<std::size_t>(answer.prePeriodLength())) text += '(';
    // The test is on the index, so 24 digits are written whole and a 25th turns into the ellipsis.
    if (i == MostDigitsInHeading) {
      text += "…";
      break;
    }
    text += static_cast<char>('0' + steps[i].digit);
  }
  if (answer.periodLength() > 0) text += ')';
  return text;
}

// What a remainder gives: "resto 3: 30 diviso 7 fa 4, resto 2".
std::string said(const PeriodAnswer& answer, const Step& step, std::int64_t next) {
  std::string text = "resto ";
  appendNumber(text, step.remainder);
  text += ": ";
  // Widened before the multiplication: ten times a remainder above 214748364 does not fit in 32
  // bits.
  appendNumber(text, 10 * static_cast<std::int64_t>(step.remainder));
  text += " diviso ";
  appendNumber(text, answer.fraction().denominator);
  text += " fa ";
  appendNumber(text, step.digit);
  text += ", resto ";
  appendNumber(text, next);
  return text;
}

// "i resti 1, 3 e 2 danno le cifre 1, 4 e 2", of steps first to last.
void appendSteps(std::string& text, const std::vector<Step>& steps, std::size_t first, std::size_t last) {
  // The range leaves last out. Callers pass at least one step, and a range of exactly one takes
  // the singular wording.
  std::vector<std::int32_t> remainders, digits;
  for (std::size_t i = first; i < last; ++i) {
    remainders.push_back(steps[i].remainder);
    digits.push_back(steps[i].digit);
  }
  text += last - first == 1 ? "il resto " : "i resti ";
  appendList(text, remainders);
  text += last - first == 1 ? " dà la cifra " : " danno le cifre ";
  appendList(text, digits);
}

// Says in words what the picture shows, in three forms: no digits at all, a period too long to
// draw whole, and the rest, where each remainder is listed with its digit.
std::string description(const PeriodAnswer& answer, const std::vector<Step>& steps) {
  const auto& fraction = answer.fraction();
  const auto pre = static_cast<std::size_t>(answer.prePeriodLength());
  const auto period = static_cast<std::size_t>(answer.periodLength());
  std::string text;
  if (steps.empty()) {
    appendNumber(text, fraction.numerator);
    text += '/';
    appendNumber(text, fraction.denominator);
    text += " = ";
    appendNumber(text, fraction.quotient);
    return text + ": il resto è 0 subito, e dopo la virgola non c'è nessuna cifra.";
  }
  text = "La divisione di ";
  appendNumber(text, fraction.numerator);
  text += " per ";
  appendNumber(text, fraction.denominator);
  text += " dopo la virgola: ";
  // A long period is summed up instead of listed. The counts come from RingPicture's constants, so
  // the words change with them. The pre-period is still listed in full.
  if (period > RingPicture::MostRingNodes) {
    text += "il periodo ha ";
    appendNumber(text, static_cast<std::int64_t>(period));
    text += " cifre, e nel disegno ci sono i primi ";
    appendNumber(text, static_cast<std::int64_t>(RingPicture::MostRingNodes - RingPicture::LastRingNodesShown));
    text += " resti del giro e gli ultimi ";
    appendNumber(text, static_cast<std::int64_t>(RingPicture::LastRingNodesShown));
    text += "; ";
    if (pre > 0) {
      appendSteps(text, steps, 0, pre);
      text += " dell'antiperiodo; ";
    }
    text += "il giro comincia dal resto ";
    appendNumber(text, steps[pre].remainder);
    return text + " e dopo l'ultimo resto torna a lui.";
  }
  if (pre > 0) {
    // For 1/4 this gives the remainders 1 and 2 with the digits 2 and 5, then the end at 0. For
    // 1/12 it gives 1 and 10 with 0 and 8, and the period follows with remainder 4 and digit 3.
    appendSteps(text, steps, 0, pre);
    text += period > 0 ? " dell'antiperiodo; poi " : "; poi il resto è 0 e la divisione finisce.";
  }
  if (period > 0) {
    appendSteps(text, steps, pre, steps.size());
    text += ", e torna il resto ";
    appendNumber(text, steps[pre].remainder);
    text += ": le cifre del periodo si ripetono";
  } else if (pre == 0) {
    text += "nessuna cifra.";
  }
  if (period > 0) text += '.';
  return text;
}

}  // namespace

void PeriodAnswer::writePicture(std::string& out) const {
  const std::vector<Step> steps = stepsOf(*this);
  const auto pre = static_cast<std::size_t>(prePeriodLength_);
  // Taken from the steps walked. The subtraction is unsigned, so there must be at least as many
  // steps as the pre-period says.
  const std::size_t period = steps.size() - pre;
  // The remainder after step i: the next step's, back to the period's start
  // after the last, or 0 where the division ends.
  const auto next = [&](std::size_t i) -> std::int64_t {
    if (i + 1 < steps.size()) return steps[i + 1].remainder;
    // For 1/7 the remainders are 1, 3, 2, 6, 4, 5, and after 5 this gives 1 again, the first of
    // the period.
    return period > 0 ? steps[pre].remainder : 0;
  };
  const auto node = [&](std::size_t i) {
    // One character, which holds because a digit of the division is from 0 to 9.
    std::string digit(1, static_cast<char>('0' + steps[i].digit));
    return WalkNode{steps[i].remainder, paint::Node, said(*this, steps[i], next(i)), digit};
  };
  std::vector<WalkNode> tail, ring;
  // The tail is drawn whole, however long the pre-period is; only the ring may leave nodes out.
  for (std::size_t i = 0; i < pre; ++i) tail.push_back(node(i));
  for (std::size_t i = 0; i < period; ++i)
    if (RingPicture::shows(i, period)) ring.push_back(node(pre + i));
  // The closing 0 is no step, so it is added here, without a digit. It also gives a division with
  // no steps one node, and RingPicture needs a node in the tail when the ring is empty.
  if (period == 0) tail.push_back({0, paint::Leaf, "resto 0: la divisione finisce", ""});

  // The full period is passed beside the nodes kept; the difference between the two is what the
  // picture shows as a gap.
  const RingPicture picture(heading(*this, steps), std::move(tail), std::move(ring), period, "resti");
  std::string title = "I resti della divisione di ";
  appendNumber(title, fraction_.numerator);
  title += " per ";
  appendNumber(title, fraction_.denominator);
  // The layout is already worked out in picture's constructor, because the SVG needs its size
  // before anything is drawn.
  SvgPicture svg(out, picture.width(), picture.height(), title, description(*this, steps));
  picture.draw(svg);
  svg.close();
}

void PeriodAnswer::writeTable(std::string& out) const {
  // The table has a row for every step, also for those that the picture leaves out of a long ring.
  const std::vector<Step> steps = stepsOf(*this);
  DataTable table(out, {"passo", "resto", "cifra", "parte"});
  for (std::size_t i = 0; i < steps.size(); ++i)
    table.openRow()
        .number(static_cast<std::int64_t>(i + 1))
        .number(steps[i].remainder)
        .number(steps[i].digit)
        .text(i < static_cast<std::size_t>(prePeriodLength_) ? "antiperiodo" : "periodo")
        .closeRow();
  table.close();
}

}  // namespace numeri
