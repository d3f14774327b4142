// A point kind of the earlier hardware (a hardware timer): only a target of the registry's deprecated getters.
#pragma once

#include "IOPI/IIOPoint.h"

namespace IOPI {

// No point of this system implements it.
class IHardwareTimer : public IIOPoint {};

}  // namespace IOPI
