/*
 * Builds, sends and serialises the minimal time the shaft is to stay in a position window.
 * Receivers of the window notifications inherit this sender and use it for their own windows.
 */
#include "UMSI/CMsgUMSPositionSetMinWindowTime.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UMSI::CMsgUMSPositionSetMinWindowTime, "CMsgUMSPositionSetMinWindowTime", 64);

namespace UMSI {

std::uint32_t
CMsgUMSPositionSetMinWindowTime::CMsgUMSPositionSetMinWindowTimeSender::sendMsgUMSPositionSetMinWindowTime(
    std::uint32_t minTimeUs, const std::string& windowName, bool useBrake)
{
    // The fields are set before send() and not afterwards, since from then on the message may be
    // in use by a receiver on another thread.
    auto* message = new CMsgUMSPositionSetMinWindowTime();
    message->m_minTimeUs = minTimeUs;
    message->m_windowName = windowName;
    message->m_useBrake = useBrake;
    return send(message);
}

void CMsgUMSPositionSetMinWindowTime::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WindowName", m_windowName));
    // Streamed in microseconds without conversion, so 2500 stands for 2.5 ms.
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MinTimeUs", m_minTimeUs));
    // Optional: a message without it brakes.
    context.streamSimpleAttribute(SERI::CSimpleAttribute("UseBrake", m_useBrake, false));
}

}  // namespace UMSI
