/*
 * Builds, sends and serialises the speed limit for a position window. The sender fills the fields
 * directly and hands the message over in one call.
 */
#include "UMSI/CMsgUMSPositionSetMaxSpeed.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UMSI::CMsgUMSPositionSetMaxSpeed, "CMsgUMSPositionSetMaxSpeed", 32);

namespace UMSI {

std::uint32_t CMsgUMSPositionSetMaxSpeed::CMsgUMSPositionSetMaxSpeedSender::sendMsgUMSPositionSetMaxSpeed(
    std::uint32_t speedRpm, const std::string& windowName, bool useBrake)
{
    // A fresh message for each call, left to send() afterwards, so one sender can issue several
    // limits without sharing fields between them.
    auto* message = new CMsgUMSPositionSetMaxSpeed();
    message->m_speedRpm = speedRpm;
    message->m_windowName = windowName;
    message->m_useBrake = useBrake;
    return send(message);
}

void CMsgUMSPositionSetMaxSpeed::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WindowName", m_windowName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SpeedRpm", m_speedRpm));
    // The third argument marks the attribute as not mandatory; when it is absent, m_useBrake keeps
    // its initial true.
    context.streamSimpleAttribute(SERI::CSimpleAttribute("UseBrake", m_useBrake, false));
}

}  // namespace UMSI
