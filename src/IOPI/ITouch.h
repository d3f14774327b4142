// A point kind of the earlier hardware (the touch panel): only a target of the registry's deprecated getters.
#pragma once

#include "IOPI/IIOPoint.h"

namespace IOPI {

// No point of this system implements it.
class ITouch : public IIOPoint {};

}  // namespace IOPI
