// The speed tricks of the fraction programs, each beside the plain way:
// digitStep's reciprocal against a division per digit, the blocks of
// side-by-side chains, and the rows of digits written as one text, in the
// dialogue, in the line form and in periodo's period.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

#include "console.h"
#include "digit_run.h"
#include "digit_blocks.h"
#include "digit_step.h"
#include "headless_device.h"
#include "line_output.h"
#include "perf_ratio.h"
#include "periodo.h"
#include "sviluppo.h"
#include "text_io.h"

namespace numeri {
namespace {

// 1/63949 has the longest period periodo allows.
constexpr std::int32_t Denominator = 63949;
constexpr std::int32_t Digits = 64000;

// The digits a step gives, a block of text at a time, each block kept.
template <class Divisor>
void chainDigits(const Divisor& divisor, std::int32_t count) {
  std::array<char, DigitLanes::BlockDigits> block{};
  std::int32_t remainder = 1;
  for (std::int32_t i = 0; i < count; ++i) {
    std::int8_t digit = 0;
    digitStep(divisor, remainder, digit);
    block[static_cast<std::size_t>(i % DigitLanes::BlockDigits)] = static_cast<char>('0' + digit);
    if (i % DigitLanes::BlockDigits == DigitLanes::BlockDigits - 1) perf::keep(block);
  }
}

// A program on the headless device, its keys from a pipe, its transcript to /dev/null.
template <class Program>
void runHeadless(std::string_view keys) {
  int fds[2];
  if (::pipe(fds) != 0 || ::write(fds[1], keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
    std::abort();
  ::close(fds[1]);
  const int out = ::open("/dev/null", O_WRONLY);
  {
    HeadlessDevice device(fds[0], out);
    Console console(device);
    auto program = std::make_unique<Program>();
    program->run(console);
    console.finish();
  }
  ::close(out);
  ::close(fds[0]);
}

// The digits of 1/d written through a console the plain way: a division and
// a writeNumber per digit.
void writePlainDigits(Console& console, std::int32_t d, std::int32_t count) {
  std::int32_t remainder = 1;
  for (std::int32_t i = 0; i < count; ++i) {
    std::int8_t digit = 0;
    digitStep(d, remainder, digit);
    writeNumber(console, digit);
  }
}

void onHeadlessConsole(void (*write)(Console&)) {
  const int in = ::open("/dev/null", O_RDONLY);
  const int out = ::open("/dev/null", O_WRONLY);
  {
    HeadlessDevice device(in, out);
    Console console(device);
    write(console);
    console.finish();
  }
  ::close(in);
  ::close(out);
}

// periodo's period of 1/63949 written as periodo writes it.
void writePeriod(Console& console) {
  static const std::unique_ptr<Periodo> periodo = [] {
    auto found = std::make_unique<Periodo>();
    found->findPeriod(1, Denominator);
    return found;
  }();
  periodo->periodDigits([&console](std::string_view digits) { writeDigits(console, digits); });
}

FILE* devNull() {
  static FILE* const file = std::fopen("/dev/null", "w");
  return file;
}

}  // namespace
}  // namespace numeri

int main() {
  using namespace numeri;
  char one[] = "1", denominator[] = "63949", digits[] = "320000";
  char* arguments[] = {one, denominator, digits};
  return perf::compare({
      {"digitStep: the reciprocal / a division", 1.15,
       [] { chainDigits(DigitDivisor(Denominator), Digits); },
       [] { chainDigits(Denominator, Digits); }},
      {"workDigits: blocks of side-by-side chains / a division per digit", 3.0,
       [] {
         std::int32_t remainder = 1;
         workDigits(Denominator, remainder, Digits, [](std::string_view block) { perf::keep(block.data()); });
       },
       [] { chainDigits(Denominator, Digits); }},
      {"sviluppo 1/63949, 10^6 digits, headless / writeNumber per digit", 2.0,
       [] { runHeadless<Sviluppo>("1\n63949\n1000000\nn"); },
       [] { onHeadlessConsole([](Console& console) { writePlainDigits(console, Denominator, 1000000); }); }},
      {"sviluppo 1 63949 320000, line form / putc per digit", 3.0,
       [&] {
         LineOutput out("sviluppo", Charset::Utf8, ::fileno(devNull()));
         answerSviluppo(arguments, out);
       },
       [] {
         std::int32_t remainder = 1;
         for (std::int32_t i = 0; i < 320000; ++i) {
           std::int8_t digit = 0;
           digitStep(Denominator, remainder, digit);
           std::putc('0' + digit, devNull());
         }
         std::putc('\n', devNull());
         std::fflush(devNull());
       }},
      {"periodo 1/63949, its period on a headless console / writeNumber per digit", 2.0,
       [] { onHeadlessConsole(writePeriod); },
       [] { onHeadlessConsole([](Console& console) { writePlainDigits(console, Denominator, Denominator - 1); }); }},
  });
}
