#include "UMSI/CMsgUMSMoveToWindow.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UMSI::CMsgUMSMoveToWindow, "CMsgUMSMoveToWindow", 8);

namespace UMSI {

std::uint32_t CMsgUMSMoveToWindow::CMsgUMSMoveToWindowSender::sendMsgUMSMoveToWindow(
    const std::string& windowName, bool softStop, std::int32_t direction, std::uint32_t rotations, std::uint32_t speed)
{
    auto* message = new CMsgUMSMoveToWindow();
    message->m_windowName = windowName;
    message->m_softStop = softStop;
    message->m_direction = direction;
    message->m_rotations = rotations;
    message->m_speed = speed;
    return send(message);
}

void CMsgUMSMoveToWindow::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WindowName", m_windowName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SoftStop", m_softStop));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Direction", m_direction));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Rotations", m_rotations));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Speed", m_speed));
}

}  // namespace UMSI
