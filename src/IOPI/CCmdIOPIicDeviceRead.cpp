#include "IOPI/CCmdIOPIicDeviceRead.h"

#include "IOPI/IIicDevice.h"
#include "IOPI/IOPointCasts.h"
#include "IOPI/ScriptPointAccess.h"
#include "IOPI/SerialCommandTrace.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

#include <utility>

namespace IOPI {

CCmdIOPIicDeviceRead::CCmdIOPIicDeviceRead() = default;

CCmdIOPIicDeviceRead::~CCmdIOPIicDeviceRead()
{
    CIicTransfer::abandon(std::exchange(m_transfer, nullptr));
}

void CCmdIOPIicDeviceRead::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("IicDeviceName", m_iicDeviceName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StartAddress", m_startAddress));
}

void CCmdIOPIicDeviceRead::doExecute()
{
    traceSerialCommand(TCSI::kError, "CCmdIOPIicDeviceRead is not officially supported! ");
    if (m_point != nullptr) {
        return;
    }
    m_point = toIicDevice(fetchPoint(m_iicDeviceName));
    if (m_point == nullptr) {
        return;
    }
    openPoint(*m_point);
    if (m_transfer == nullptr) {
        m_transfer = new CIicTransfer(*this, std::vector<std::uint8_t>(1, 0));
    }
    m_transfer->begin();
    m_point->read(m_startAddress, m_transfer->getData(), m_transfer->getLength(), m_transfer);
}

void CCmdIOPIicDeviceRead::onTransferError(std::int32_t code)
{
    traceSerialCommand(TCSI::kError, "IicDevice error: " + std::to_string(code));
}

void CCmdIOPIicDeviceRead::onTransferDone(const std::vector<std::uint8_t>& data)
{
    traceSerialCommand(TCSI::kInfo, "Data received: " + std::to_string(data.empty() ? 0 : data.front()));
    if (isRunning()) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

void CCmdIOPIicDeviceRead::onCancel()
{
    // Freed now, or by itself once the device has finished reading into it.
    CIicTransfer::abandon(std::exchange(m_transfer, nullptr));
}

}  // namespace IOPI
