#include "IOPI/CIicDeviceCommand.h"

#include "IOPI/IIicDevice.h"
#include "IOPI/IOPointCasts.h"
#include "IOPI/ScriptPointAccess.h"
#include "IOPI/SerialCommandTrace.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

#include <cstdint>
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
        // The name comes from the script: without such a device there is
        // nothing that would ever end the command.
        traceSerialCommand(TCSI::kError,
                           std::string(getClassName()) + ": no I2C device named \"" + m_iicDeviceName + "\"");
        notifyFailed();
        return;
    }
    // The address and length come from the script: the device is asked only
    // for bytes it has.
    const std::int64_t size = m_point->getSize();
    const std::int64_t end = static_cast<std::int64_t>(m_startAddress) + getTransferLength();
    if (end > size) {
        traceSerialCommand(TCSI::kError, std::string(getClassName()) + ": " + std::to_string(getTransferLength()) +
                                             " bytes at address " + std::to_string(m_startAddress) +
                                             " do not fit the " + std::to_string(size) + " bytes of " +
                                             m_iicDeviceName);
        // Executed again, it is refused again.
        m_point = nullptr;
        notifyFailed();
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
