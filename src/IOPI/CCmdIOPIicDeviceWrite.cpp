/*
 * Turns a script text into bytes and hands them to an I2C device through a transfer object that
 * holds its own copy of them.
 */
#include "IOPI/CCmdIOPIicDeviceWrite.h"

#include "IOPI/IIicDevice.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace IOPI {

void CCmdIOPIicDeviceWrite::describe(SERI::ISerContext& context)
{
    CIicDeviceCommand::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("AsciiData", m_asciiData));
}

void CCmdIOPIicDeviceWrite::startTransfer(IIicDevice& device, std::uint32_t startAddress)
{
    // The data stays with the transfer until the device has written it.
    m_transfer = new CIicTransfer(*this, std::vector<std::uint8_t>(m_asciiData.begin(), m_asciiData.end()));
    // The transfer is begun first, because the device may use it as soon as write receives it.
    m_transfer->begin();
    device.write(startAddress, m_transfer->getData(), m_transfer->getLength(), m_transfer);
}

std::string CCmdIOPIicDeviceWrite::describeDone(const std::vector<std::uint8_t>& data) const
{
    return "Data sent " + std::string(data.begin(), data.end());
}

}  // namespace IOPI
