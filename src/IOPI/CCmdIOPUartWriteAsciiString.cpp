/*
 * Runs a UART write against a timer and turns whichever ends first into the command's result.
 * doExecute gets the device ready, starts the timer and passes itself as the write's callback;
 * writeDone or onTimer then ends the command.
 */
#include "IOPI/CCmdIOPUartWriteAsciiString.h"

#include "IOPI/SerialCommandTrace.h"
#include "CMDI/CCmdSession.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

CCmdIOPUartWriteAsciiString::CCmdIOPUartWriteAsciiString() = default;

CCmdIOPUartWriteAsciiString::~CCmdIOPUartWriteAsciiString()
{
    stopTimer();
}

void CCmdIOPUartWriteAsciiString::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("UartDeviceName", m_uartDeviceName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("AsciiData", m_asciiData));
}

void CCmdIOPUartWriteAsciiString::doExecute()
{
    // The device is created on the first execution and kept for later ones until a cancel drops
    // it; without a session it stays null and the check below fails the command.
    if (m_device == nullptr && getSession() != nullptr) {
        m_device = std::make_unique<CUartDevice>(m_uartDeviceName, getSession()->getThread());
    }
    if (m_device != nullptr) {
        m_device->open();
    }
    if (m_device == nullptr || !m_device->isBound()) {
        traceSerialCommand(TCSI::kError, "No Uart: " + m_uartDeviceName + " existing!");
        notifyFailed();
        return;
    }
    // Started before the write, so that a writeDone coming from inside write finds the timer to
    // stop.
    startTimerOnce(kWriteTimeoutMs);
    m_sending = m_asciiData;
    m_device->write(reinterpret_cast<const std::uint8_t*>(m_sending.data()),
                    static_cast<std::int32_t>(m_sending.size()), this);
}

void CCmdIOPUartWriteAsciiString::writeDone()
{
    stopTimer();
    m_device->close();
    // A completion that arrives when the command no longer runs is reported as failed.
    if (isRunning()) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

void CCmdIOPUartWriteAsciiString::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    if (m_device != nullptr) {
        m_device->cancelWrite();
    }
    stopTimer();
    onTimeout();
}

void CCmdIOPUartWriteAsciiString::onTimeout()
{
    traceSerialCommand(TCSI::kError, "Uart write timeout ");
    notifyFailed();
}

void CCmdIOPUartWriteAsciiString::onCancel()
{
    stopTimer();
    m_device.reset();
}

}  // namespace IOPI
