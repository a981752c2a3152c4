// The picture of quadcifre and cubicifre: the values from the start down a
// column into the cycle the sequence ends in, drawn as a ring; the ring's
// values the sequence did not write are faint, the stop value marked.
#include <algorithm>
#include <vector>

#include "cycle_answer.h"
#include "data_table.h"
#include "ring_picture.h"
#include "words.h"

namespace numeri {

namespace {

// Where the written values first reach the cycle.
std::size_t entryOf(const CycleAnswer& answer) {
  const auto values = answer.values();
  const auto cycle = answer.cycle();
  for (std::size_t i = 0; i < values.size(); ++i)
    if (std::find(cycle.begin(), cycle.end(), values[i]) != cycle.end()) return i;
  return values.size();
}

// The cycle from the value the sequence enters it at.
std::vector<std::int32_t> ringFrom(const CycleAnswer& answer, std::int32_t entry) {
  const auto cycle = answer.cycle();
  const auto start = static_cast<std::size_t>(std::find(cycle.begin(), cycle.end(), entry) - cycle.begin());
  std::vector<std::int32_t> ring;
  for (std::size_t i = 0; i < cycle.size(); ++i) ring.push_back(cycle[(start + i) % cycle.size()]);
  return ring;
}

std::string arrowSaid(std::int64_t value, std::int64_t next) {
  std::string text;
  appendNumber(text, value);
  text += " → ";
  appendNumber(text, next);
  return text;
}

std::string description(const CycleAnswer& answer, std::size_t entry, const std::vector<std::int32_t>& ring) {
  const auto values = answer.values();
  std::string text = "Da ";
  appendNumber(text, values[0]);
  text += " la successione ";
  if (entry > 1) {
    text += "passa per ";
    appendList(text, values.subspan(1, entry - 1));
    text += " ed ";
  }
  if (ring.size() == 1) {
    text += entry == 0 ? "è già a " : "arriva a ";
    appendNumber(text, ring[0]);
    text += ", che va in sé stesso.";
    return text;
  }
  text += entry == 0 ? "è già nel ciclo di " : "entra nel ciclo di ";
  appendNumber(text, static_cast<std::int64_t>(ring.size()));
  text += " valori ";
  appendList(text, ring);
  text += "; si ferma a ";
  appendNumber(text, values.back());
  text += '.';
  return text;
}

}  // namespace

void CycleAnswer::writePicture(std::string& out) const {
  const auto written = values();
  const std::size_t entry = entryOf(*this);
  const std::vector<std::int32_t> cycleRing = ringFrom(*this, written[entry]);
  std::vector<WalkNode> tail, ring;
  for (std::size_t i = 0; i < entry; ++i)
    tail.push_back({written[i], paint::Node, arrowSaid(written[i], written[i + 1]), ""});
  // The written values go round from the entry up to the stop value.
  const std::size_t reached = written.size() - entry;
  for (std::size_t i = 0; i < cycleRing.size(); ++i) {
    const std::string_view paint =
        cycleRing[i] == written.back() ? paint::Marked : i < reached ? paint::Node : paint::Faint;
    ring.push_back({cycleRing[i], paint, arrowSaid(cycleRing[i], cycleRing[(i + 1) % cycleRing.size()]), ""});
  }
  std::string heading = "Il ciclo: ";
  for (std::size_t i = 0; i < cycleRing.size(); ++i) {
    if (i > 0) heading += " → ";
    appendNumber(heading, cycleRing[i]);
  }
  const RingPicture picture(heading, std::move(tail), std::move(ring), cycleRing.size(), "valori");
  std::string title = "La successione di ";
  appendNumber(title, written[0]);
  SvgPicture svg(out, picture.width(), picture.height(), title, description(*this, entry, cycleRing));
  picture.draw(svg);
  svg.close();
}

void CycleAnswer::writeTable(std::string& out) const { writeStepTable(out, values()); }

}  // namespace numeri
