/*
 * Defines the simulator key message and its sender; press and release share this one message and
 * differ only in the flag.
 */
#include "UICI/CMsgUICSimKeyStateChanged.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UICI::CMsgUICSimKeyStateChanged, "CMsgUICSimKeyStateChanged", 8);

namespace UICI {

std::uint32_t CMsgUICSimKeyStateChanged::CMsgUICSimKeyStateChangedSender::sendMsgUICSimKeyStateChanged(
    std::uint16_t keyCode, bool pressedState)
{
    auto* message = new CMsgUICSimKeyStateChanged();
    message->m_keyCode = keyCode;
    message->m_pressedState = pressedState;
    return send(message);
}

void CMsgUICSimKeyStateChanged::describe(SERI::ISerContext& context)
{
    // The attribute types match the fields, so the code keeps its range of 0 to 65535 and the
    // state streams as a bool.
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint16_t>("KeyCode", m_keyCode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("PressedState", m_pressedState));
}

}  // namespace UICI
