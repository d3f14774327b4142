#include "IOPI/IUartDevice.h"

namespace IOPI {

bool IUartDevice::claim()
{
    return true;
}

bool IUartDevice::release()
{
    return true;
}

}  // namespace IOPI
