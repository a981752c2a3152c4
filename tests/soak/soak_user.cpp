/*
 * Plays a random user: each time the device reports that the program waits, onIdle reads the
 * screen, finds out which prompt it stands at and presses keys. A pass ends at the repeat prompt,
 * where answerRepeatPrompt takes the heap figures and starts the next pass or ends the program.
 * The first fault is kept and stops the key presses. The typed texts, valid and invalid, are drawn
 * from one seeded generator, so they can be repeated.
 */
#include "soak_user.h"

#include <array>
#include <charconv>
#include <sys/resource.h>

#include "allocation_count.h"

namespace numeri {

namespace {

long peakRssKb() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Columns count from 1, and the cell under the cursor is left out.
std::string textBeforeCursor(const Screen& screen) {
  std::string text;
  for (int c = 1; c < screen.cursorColumn(); ++c) text += static_cast<char>(screen.cell(c, screen.cursorRow()).ch);
  return text;
}

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

void press(WatchedDevice& device, std::string_view keys) {
  pressBytes(device, reinterpret_cast<const std::uint8_t*>(keys.data()), keys.size());
}

std::string hex(long long value) {
  std::array<char, 20> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
  return std::string(digits.data(), end);
}

long long pick(std::mt19937& random, long long low, long long high) {
  return std::uniform_int_distribution<long long>(low, high)(random);
}

}  // namespace

SoakUser::SoakUser(const SoakPlan& plan, int passes, unsigned seed)
    : plan_(plan), passesWanted_(passes), random_(seed) {}

void SoakUser::attach(WatchedDevice& device) {
  // The callback holds this and a reference to device, so both must outlive its last call.
  device.whenIdle([this, &device](const Screen& screen) { onIdle(device, screen); });
}

void SoakUser::fail(std::string fault, const Screen& screen) {
  if (!report_.fault.empty()) return;
  // passes counts the finished ones, so a fault before the first repeat prompt is reported as pass
  // 1.
  report_.fault = fault + " (pass " + std::to_string(report_.passes + 1) + ", row " +
                  std::to_string(screen.cursorRow()) + ": \"" + screen.rowText(screen.cursorRow()) + "\")";
}

bool SoakUser::atRepeatPrompt(const Screen& screen) const {
  constexpr std::string_view question = "Ancora? (s/n)";
  if (plan_.answerBelowQuestion)
    return screen.cursorColumn() == 1 && screen.cursorRow() > 1 &&
           endsWith(screen.rowText(screen.cursorRow() - 1), question);
  return endsWith(textBeforeCursor(screen), std::string(question) + " ");
}

// The first match in the plan's order wins. A prompt beside its answer must end right at the
// cursor; one marked onRowAbove may stand anywhere in the row above, with the cursor in column 1.
const PromptAnswer* SoakUser::promptAt(const Screen& screen) const {
  const std::string before = textBeforeCursor(screen);
  for (const PromptAnswer& p : plan_.prompts) {
    if (!p.onRowAbove && endsWith(before, p.prompt)) return &p;
    if (p.onRowAbove && screen.cursorColumn() == 1 && screen.cursorRow() > 1 &&
        screen.rowText(screen.cursorRow() - 1).find(p.prompt) != std::string::npos)
      return &p;
  }
  return nullptr;
}

void SoakUser::answerRepeatPrompt(WatchedDevice& device) {
  const HeapFigures heap = heapFigures();
  // Counting starts only at the first repeat prompt, so what the program allocates while starting
  // up and in its first pass is left out, and the heap level here is the one later passes are
  // measured against.
  if (report_.passes == 0) {
    counting_ = true;
    report_.liveBytesFirst = heap.liveBytes;
    report_.peakRssFirstKb = peakRssKb();
  }
  report_.liveBytesLast = heap.liveBytes;
  report_.peakRssLastKb = peakRssKb();
  ++report_.passes;
  waitsThisPass_ = 0;
  inputComplete_ = false;
  if (report_.passes == passesWanted_) {
    // Switched off before the last answer, so that what the program does while ending is not
    // counted.
    counting_ = false;
    press(device, random_() % 2 ? "n" : "N");
    return;
  }
  // Keys the question ignores come first now and then: a letter, a digit, an
  // arrow key (0 then its scan code), and Enter where it is no answer.
  static constexpr std::array<std::string_view, 4> ignored = {"x", "7", std::string_view("\0H", 2), "\n"};
  const int count = static_cast<int>(random_() % 3);
  for (int i = 0; i < count; ++i) {
    // Enter is last in the list, so drawing from the first three leaves it out where it would
    // count as an answer.
    const std::string_view key = ignored[random_() % (plan_.enterGoesOn ? 3 : 4)];
    press(device, key);
  }
  press(device, random_() % 2 ? "s" : "S");
}

void SoakUser::onIdle(WatchedDevice& device, const Screen& screen) {
  // Adds only what was allocated between the end of the last call and now. The strings and key
  // presses of this class fall inside the calls, so the last statement must stay last.
  if (counting_) report_.allocationsWhileRunning += heapFigures().allocations - allocationsAtLastReturn_;
  if (!report_.fault.empty()) return;  // no more keys: the program unwinds
  // Tested before inputComplete_, because a refused answer can also lead straight to the repeat
  // prompt.
  if (atRepeatPrompt(screen)) {
    answerRepeatPrompt(device);
  } else if (inputComplete_) {
    fail("the input was complete but the repeat prompt did not follow", screen);
  } else if (++waitsThisPass_ > plan_.waitsPerPass) {
    // The count is raised before it is compared, so with waitsPerPass at 8 the ninth wait is the
    // fault.
    fail("too many waits in one pass", screen);
  } else if (const PromptAnswer* prompt = promptAt(screen)) {
    const Typed typed = prompt->answer(random_);
    press(device, typed.keys);
    // A refused answer leaves the input open, since the program may ask again.
    inputComplete_ = typed.valid && prompt->endsInput;
  } else {
    fail("waits at an unknown place", screen);
  }
  allocationsAtLastReturn_ = heapFigures().allocations;
}

// Needs low <= high, and low above -2147483648, whose decimal form readNumber refuses. Half of the
// draws fall on the two ends and their neighbours, a quarter within the first hundred values, the
// rest anywhere; min and max keep the neighbours inside a range of one value.
Typed numberIn(std::mt19937& random, long long low, long long high) {
  long long value = 0;
  switch (random() % 8) {
    case 0: value = low; break;
    case 1: value = high; break;
    case 2: value = std::min(low + 1, high); break;
    case 3: value = std::max(high - 1, low); break;
    case 4:
    case 5: value = pick(random, low, std::min(low + 99, high)); break;
    default: value = pick(random, low, high);
  }
  const std::string decimal = std::to_string(value);
  std::string keys;
  // The same value in several spellings: 27 may be typed as +27, 00027 or $1b. A plus or leading
  // zeros go only before a value that is not negative.
  switch (random() % 10) {
    case 0: keys = value >= 0 ? "+" + decimal : decimal; break;
    case 1: keys = value >= 0 ? "000" + decimal : decimal; break;
    case 2: keys = value >= 0 ? "$" + hex(value) : "-$" + hex(-value); break;
    case 3: keys = "\n" + decimal; break;  // an empty line is passed over
    case 4: keys = " \t" + decimal + "  "; break;
    case 5: keys = "9\b" + decimal; break;  // a typing error, erased
    default: keys = decimal;
  }
  return {keys + "\n", true};
}

Typed notANumber(std::mt19937& random) {
  static constexpr std::array<std::string_view, 16> words = {
      "abc", "12x", "x12", "$", "-", "+", "$g", "1-2", "--1", "2147483648", "-2147483648",
      "99999999999", "$100000000", "12.5", "1,5", "\xab\x8a"};  // ½è
  std::string keys;
  switch (random() % 4) {
    case 0: keys = std::string(300, '7'); break;  // longer than a line can hold
    case 1:
      // The q keeps the random bytes after it from forming a number. Bytes from 33 up leave out
      // backspace and Enter, so the q is not erased and the line does not end early.
      keys = "q";
      for (long long n = pick(random, 0, 20); n > 0; --n) keys += static_cast<char>(pick(random, 33, 254));
      break;
    default: keys = words[random() % words.size()];
  }
  return {keys + "\n", false};
}

Typed outside(std::mt19937& random, long long low, long long high) {
  constexpr long long smallest = -2147483648LL;
  constexpr long long largest = 2147483647LL;
  // A range may leave nothing outside it, so the tries are limited. For 0 to 2147483647, low - 1
  // gives -1, which will do, while high + 1 no longer fits in 32 bits and is drawn again.
  for (int attempt = 0; attempt < 4; ++attempt) {
    long long value = 0;
    switch (random() % 4) {
      case 0: value = low - 1; break;
      case 1: value = high + 1; break;
      case 2: value = pick(random, smallest, -1); break;
      default: value = pick(random, smallest, largest);
    }
    if (value >= smallest && value <= largest && (value < low || value > high)) {
      // The smallest 32-bit number has no decimal form that readNumber takes.
      return {(value == smallest ? std::string("$80000000") : std::to_string(value)) + "\n", false};
    }
  }
  return notANumber(random);
}

Typed mostlyIn(std::mt19937& random, long long low, long long high) {
  // Six draws in eight are valid; one is outside the range and one is no number.
  switch (random() % 8) {
    case 0: return outside(random, low, high);
    case 1: return notANumber(random);
    default: return numberIn(random, low, high);
  }
}

}  // namespace numeri
