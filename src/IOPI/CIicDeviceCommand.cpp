#include "IOPI/CIicDeviceCommand.h"

#include "IOPI/IIicDevice.h"
#include "IOPI/IOPointCasts.h"
#include "IOPI/ScriptPointAccess.h"
#include "IOPI/SerialCommandTrace.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

#include <utility>

namespace IOPI {

CIicDeviceCommand::~CIicDeviceCommand()
{
    CIicTransfer::abandon(std::exchange(m_transfer, nullptr));
}

void CIicDeviceCommand::onCancel()
{
    // Freed now, or by itself once the device has finished with its buffer.
    CIicTransfer::abandon(std::exchange(m_transfer, nullptr));
}

void CIicDeviceCommand::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("IicDeviceName", m_iicDeviceName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StartAddress", m_startAddress));
}

void CIicDeviceCommand::doExecute()
{
    traceSerialCommand(TCSI::kError, std::string(getClassName()) + " is not officially supported! ");
    if (m_point != nullptr) {
        return;
    }
    m_point = toIicDevice(fetchPoint(m_iicDeviceName));
    if (m_point == nullptr) {
        return;
    }
    openPoint(*m_point);
    startTransfer(*m_point, m_startAddress);
}

void CIicDeviceCommand::onTransferError(std::int32_t code)
{
    traceSerialCommand(TCSI::kError, "IicDevice error: " + std::to_string(code));
}

void CIicDeviceCommand::onTransferDone(const std::vector<std::uint8_t>& data)
{
    traceSerialCommand(TCSI::kInfo, describeDone(data));
    if (isRunning()) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

}  // namespace IOPI
