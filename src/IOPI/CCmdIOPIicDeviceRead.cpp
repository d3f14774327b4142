#include "IOPI/CCmdIOPIicDeviceRead.h"

#include "IOPI/IIicDevice.h"

#include <string>

namespace IOPI {

void CCmdIOPIicDeviceRead::startTransfer(IIicDevice& device, std::uint32_t startAddress)
{
    if (m_transfer == nullptr) {
        m_transfer = new CIicTransfer(*this, std::vector<std::uint8_t>(1, 0));
    }
    m_transfer->begin();
    device.read(startAddress, m_transfer->getData(), m_transfer->getLength(), m_transfer);
}

std::string CCmdIOPIicDeviceRead::describeDone(const std::vector<std::uint8_t>& data) const
{
    return "Data received: " + std::to_string(data.empty() ? 0 : data.front());
}

}  // namespace IOPI
