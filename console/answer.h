// The facts of an answer a program has just written (its numbers and what
// each of them is), for a device that shows the answer another way: the page
// draws it beside the screen and says it. The core knows no program's answer:
// each program's is a record of the pictures layer (disegni/), made from what
// the program has just computed and handed over for the moment of one call.
#pragma once

#include <string>

namespace numeri {

class Answer {
 public:
  virtual ~Answer() = default;

  // Appends the facts as one compact JSON object whose "program" names the
  // program; numbers stay numbers, so that the page computes nothing again.
  virtual void writeFacts(std::string& out) const = 0;
  // Appends the answer as a voice says it, in Italian (UTF-8): what the
  // answer's rows show, in words, a long one cut short; one or more lines,
  // a line end between them.
  virtual void writeSpoken(std::string& out) const = 0;
};

}  // namespace numeri
