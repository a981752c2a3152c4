// An answer a program has just written, for a device that shows it another
// way: the page draws it beside the screen and says it. The core knows no
// program's answer: each program's is a record of the pictures layer
// (disegni/), made from what the program has just computed and handed over
// for the moment of one call.
#pragma once

#include <string>

namespace numeri {

class Answer {
 public:
  virtual ~Answer() = default;

  // Each appends to out.
  // The facts: one compact JSON object whose "program" names the program,
  // with the answer's numbers and what each one is, so that the page
  // computes nothing again.
  virtual void writeFacts(std::string& out) const = 0;
  // The picture: one SVG document (UTF-8) whose title names it and whose
  // description is its Italian text alternative. None by default: an answer
  // that draws itself on the screen (crivello's) has no picture.
  virtual void writePicture(std::string&) const {}
  // The picture's data as a table: {"columns":[names],"rows":[[cells]]},
  // in Italian, cells numbers or texts; none without a picture.
  virtual void writeTable(std::string&) const {}
  // Appends the answer as a voice says it, in Italian (UTF-8): what the
  // answer's rows show, in words, a long one cut short; one or more lines,
  // a line end between them.
  virtual void writeSpoken(std::string& out) const = 0;
};

}  // namespace numeri
