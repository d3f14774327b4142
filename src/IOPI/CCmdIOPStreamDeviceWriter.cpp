/*
 * Guards a stream write with a one-shot timer. doExecute starts the timer when there is a writer;
 * after that either writeFinished or onTimer ends the command, and each stops the timer first.
 */
#include "IOPI/CCmdIOPStreamDeviceWriter.h"

#include "IOPI/SerialCommandTrace.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

CCmdIOPStreamDeviceWriter::CCmdIOPStreamDeviceWriter() = default;

CCmdIOPStreamDeviceWriter::~CCmdIOPStreamDeviceWriter()
{
    stopTimer();
}

void CCmdIOPStreamDeviceWriter::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StreamDeviceName", m_streamDeviceName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("AsciiData", m_asciiData));
}

void CCmdIOPStreamDeviceWriter::doExecute()
{
    if (m_writer != nullptr) {
        startTimerOnce(kWriteTimeoutMs);
    }
}

void CCmdIOPStreamDeviceWriter::writeFinished()
{
    stopTimer();
    // A write that ends when the command no longer runs takes the failing branch.
    if (isRunning()) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

void CCmdIOPStreamDeviceWriter::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    // The write is called off before the failure is reported, so the command does not end with its
    // write still under way.
    if (m_pendingWrite != nullptr) {
        m_pendingWrite->cancel();
    }
    stopTimer();
    onTimeout();
}

void CCmdIOPStreamDeviceWriter::onTimeout()
{
    traceSerialCommand(TCSI::kError, "Stream write timeout ");
    notifyFailed();
}

void CCmdIOPStreamDeviceWriter::onCancel()
{
    stopTimer();
    m_pendingWrite.reset();
}

}  // namespace IOPI
