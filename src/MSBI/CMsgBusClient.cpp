/*
 * Moves bus messages to the client's own thread: dispatch wraps each one in an event, and the
 * listening state later calls the notification there. The object listens from its constructor on.
 */
#include "MSBI/CMsgBusClient.h"

#include "MSBI/IMsg.h"
#include "MSBI/evDispatchMsg.h"
#include "BTI/ITypedWriter.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <string>

namespace MSBI {

CMsgBusClient::CMsgBusClient(OMThread* thread) : OMReactive(thread), m_listening(*this, getRootState())
{
    VXK_CHECK(thread != nullptr && thread != OMThread::getMainThread(), "CMsgBusClient", 58);
    getRootState().setDefault(m_listening);
    // Comes after setDefault, because the behaviour needs a default state to enter when it starts.
    startBehavior();
}

CMsgBusClient::~CMsgBusClient()
{
    leaveBus();
}

void CMsgBusClient::dispatch(const IMsg& message)
{
    // A refused event is destroyed at once and gives its reference back.
    if (gen(new evDispatchMsg(message))) {
        return;
    }
    // The details string is built only when the line will be written. The message is still valid
    // here, since the caller's reference does not depend on the refused event.
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::MSBI, TCSI::kError)) {
        std::string details;
        message.writeDetails(details);
        TCSI::openTraceLine(TCSI::Channel::MSBI, TCSI::kError, TCSI::kDefault)
            ->writeText("EventQueue is FULL: CMsgBusClient::dispatchMsg ")
            .writeText(message.getName())
            .writeText("  ")
            .writeString(details)
            .writeText(" to ")
            .writeText(getName());
    }
}

}  // namespace MSBI
