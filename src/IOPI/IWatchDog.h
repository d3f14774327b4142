// A point kind of the earlier hardware (the hardware watchdog): only a target of the registry's deprecated getters.
#pragma once

#include "IOPI/IIOPoint.h"

namespace IOPI {

// No point of this system implements it.
class IWatchDog : public IIOPoint {};

}  // namespace IOPI
