#include "IOPI/ISpeedMeasuring.h"

namespace IOPI {

ISpeedMeasuring* ISpeedMeasuring::getDelegate()
{
    return nullptr;
}

}  // namespace IOPI
