// A point kind of the earlier hardware (a serial channel of the earlier hardware): only a target of the registry's deprecated getters.
#pragma once

#include "IOPI/IIOPoint.h"

namespace IOPI {

// No point of this system implements it.
class IAsyncSerialInputOutput : public IIOPoint {};

}  // namespace IOPI
