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

IUartDevice::Peer IUartDevice::getPeer()
{
    return Peer::Unknown;
}

}  // namespace IOPI
