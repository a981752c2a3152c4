// readLine and readNumber on arbitrary keys, against a plain model of the
// line editor and of the number words.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "break_key.h"
#include "console.h"
#include "text_io.h"
#include "watched_device.h"

namespace {

using numeri::InputLine;

// Peels off one sign, then one `$`, and leaves the rest to from_chars in base 10 or 16. Nothing is
// returned for a refused word, so `-$1F` gives -31 and `+-5` gives no number.
std::optional<std::int32_t> expectedNumber(std::string_view word) {
  // The cut comes first, so a sign and a `$` use up part of the limit.
  word = word.substr(0, numeri::NumberWordLimit);
  bool negative = false;
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) {
    negative = word[0] == '-';
    word.remove_prefix(1);
  }
  int base = 10;
  // The limit applies before the sign: -2147483648 is refused in decimal, yet `-$80000000` yields
  // it.
  std::uint64_t limit = 2147483647;
  if (!word.empty() && word[0] == '$') {
    base = 16;
    limit = 0xFFFFFFFF;
    word.remove_prefix(1);
  }
  if (word.empty() || word[0] == '+' || word[0] == '-') return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  if (error != std::errc{} || end != word.data() + word.size() || value > limit) return std::nullopt;
  auto bits = static_cast<std::uint32_t>(value);
  // Negation wraps modulo 2^32, so `$FFFFFFFF` is -1 and `-$FFFFFFFF` is 1.
  if (negative) bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
}

// The words of every line ended by Enter before the keys run out or break.
std::vector<std::string> expectedWords(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words;
  std::string line;
  for (std::size_t i = 0; i < size; ++i) {
    // A 0 in last place has no partner byte and goes on to the tests below.
    if (data[i] == 0 && i + 1 < size) {
      ++i;  // extended keys are not typed
      continue;
    }
    const std::uint8_t key = data[i] == '\n' ? numeri::EnterKey : data[i];
    if (key == numeri::BreakKeyCode) break;
    if (key == numeri::EnterKey) {
      std::string word;
      // The added space closes a word that reaches the end of the line.
      for (char ch : line + ' ') {
        // Unsigned, or bytes from 0x80 up could compare as negative and split words.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte > ' ') {
          word += ch;
        } else if (!word.empty()) {
          words.push_back(word);
          word.clear();
        }
      }
      line.clear();
    } else if (key == numeri::BackspaceKey) {
      if (!line.empty()) line.pop_back();
    } else if ((key >= ' ' || key == numeri::TabKey) && key != 127 &&
               line.size() < InputLine::Capacity) {
      line += static_cast<char>(key);
    }
  }
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> words = expectedWords(data, size);
  numeri::clearBreak();
  numeri::WatchedDevice device;
  numeri::pressBytes(device, data, size);
  std::size_t taken = 0;
  {
    numeri::Console console(device);
    try {
      // Only an exception ends this loop; the read it interrupts is not counted in `taken`.
      for (;; ++taken) {
        const auto number = numeri::readNumber(console);
        if (taken >= words.size() || number != expectedNumber(words[taken])) std::abort();
        const InputLine& line = console.inputLine();
        if (line.length > InputLine::Capacity || line.position > line.length) std::abort();
      }
    } catch (const numeri::BreakKey&) {
    }
    if (!numeri::screenFault(console.screen()).empty()) std::abort();
  }
  numeri::clearBreak();
  // Fewer numbers read than the model has words is a failure too.
  if (taken != words.size() || !device.fault().empty()) std::abort();
  return 0;
}
