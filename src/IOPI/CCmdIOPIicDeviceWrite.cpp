#include "IOPI/CCmdIOPIicDeviceWrite.h"

#include "IOPI/IIicDevice.h"
#include "IOPI/IOPointCasts.h"
#include "IOPI/ScriptPointAccess.h"
#include "IOPI/SerialCommandTrace.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

#include <utility>

namespace IOPI {

CCmdIOPIicDeviceWrite::CCmdIOPIicDeviceWrite() = default;

CCmdIOPIicDeviceWrite::~CCmdIOPIicDeviceWrite()
{
    CIicTransfer::abandon(std::exchange(m_transfer, nullptr));
}

void CCmdIOPIicDeviceWrite::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("IicDeviceName", m_iicDeviceName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StartAddress", m_startAddress));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("AsciiData", m_asciiData));
}

void CCmdIOPIicDeviceWrite::doExecute()
{
    traceSerialCommand(TCSI::kError, "CCmdIOPIicDeviceWrite is not officially supported! ");
    if (m_point != nullptr) {
        return;
    }
    m_point = toIicDevice(fetchPoint(m_iicDeviceName));
    if (m_point == nullptr) {
        return;
    }
    openPoint(*m_point);
    // The data stays with the transfer until the device has written it.
    m_transfer = new CIicTransfer(*this, std::vector<std::uint8_t>(m_asciiData.begin(), m_asciiData.end()));
    m_transfer->begin();
    m_point->write(m_startAddress, m_transfer->getData(), m_transfer->getLength(), m_transfer);
}

void CCmdIOPIicDeviceWrite::onTransferError(std::int32_t code)
{
    traceSerialCommand(TCSI::kError, "IicDevice error: " + std::to_string(code));
}

void CCmdIOPIicDeviceWrite::onTransferDone(const std::vector<std::uint8_t>& data)
{
    traceSerialCommand(TCSI::kInfo, "Data sent " + std::string(data.begin(), data.end()));
    if (isRunning()) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

}  // namespace IOPI
