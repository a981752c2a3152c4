/*
 * Blocks in readKey, and reads again only after a 0.
 */
#include "key_press.h"

namespace numeri {

void waitForKeyPress(Console& console) {
  if (console.readKey() == 0) console.readKey();
}

}  // namespace numeri
