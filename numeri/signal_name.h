// The usual name of a signal ("SIGTERM"), for messages that say how a
// program ended.
#pragma once

#include <string>

namespace numeri {

// The name, or "numero N" for a signal without a usual name.
std::string signalName(int signal);

}  // namespace numeri
