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

inline constexpr AncoraStyle DivisoriStyle{2, true, false, true};
inline constexpr AncoraStyle FattoriStyle{2, true, false, true};
inline constexpr AncoraStyle PeriodoStyle{1, false, true, false};
inline constexpr AncoraStyle SviluppoStyle{2, false, true, false};
inline constexpr AncoraStyle DiffquadStyle{2, false, false, false};
inline constexpr AncoraStyle QuadcifreStyle{2, false, false, false};
inline constexpr AncoraStyle CubicifreStyle{2, false, false, false};
inline constexpr AncoraStyle TreenneStyle{2, false, false, false};
inline constexpr AncoraStyle IndovinaStyle{2, false, false, false};

// Asks whether to go on; true means stop ("n" or "N"). Other keys are ignored
// without a trace.
bool askAncora(Console& console, const AncoraStyle& style);

}  // namespace numeri
