// The repeat prompt that ends every pass: "Ancora? (s/n) ", answered with one key.
#pragma once

#include "console.h"

namespace numeri {

struct AncoraStyle {
  int lineEndsBefore;     // 1 or 2
  bool questionEndsLine;  // the key is awaited at column 1 of the next row
  bool acceptsEnter;      // Enter means go on
  bool answerEndsLine;    // a line end after the accepted key
};

// The layouts the programs choose from (a program may also write its own).
// The key awaited on the row below the question, a line end after it.
inline constexpr AncoraStyle AnswerBelow{2, true, false, true};
// The key awaited beside the question, after a blank row.
inline constexpr AncoraStyle AnswerBeside{2, false, false, false};
// The same, and Enter goes on as "s" does.
inline constexpr AncoraStyle AnswerBesideEnterGoesOn{2, false, true, false};
// The same without the blank row.
inline constexpr AncoraStyle AnswerBesideNoBlankRowEnterGoesOn{1, false, true, false};

// Asks whether to go on; true means stop ("n" or "N"). Other keys are ignored
// without a trace.
bool askAncora(Console& console, const AncoraStyle& style);

}  // namespace numeri
