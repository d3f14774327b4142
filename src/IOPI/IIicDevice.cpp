#include "IOPI/IIicDevice.h"

namespace IOPI {

void IIicDevice::transfer(std::uint8_t* /*buffer*/, std::int32_t /*length*/, IStreamerClientCB* /*callback*/)
{
}

}  // namespace IOPI
