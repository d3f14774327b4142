/*
 * Builds and sends the request by which a receiver's interest in a position window is announced or
 * withdrawn, and serialises it. The client pointer travels only in the message object.
 */
#include "UMSI/CMsgUMSPositionRegisterWindow.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UMSI::CMsgUMSPositionRegisterWindow, "CMsgUMSPositionRegisterWindow", 120);

namespace UMSI {

std::uint32_t CMsgUMSPositionRegisterWindow::CMsgUMSPositionRegisterWindowSender::sendMsgUMSPositionRegisterWindow(
    const std::string& windowName, bool add, const void* client)
{
    // Made on the heap and not deleted here; after send() this code no longer touches it.
    auto* message = new CMsgUMSPositionRegisterWindow();
    message->m_windowName = windowName;
    message->m_add = add;
    message->m_client = client;
    return send(message);
}

void CMsgUMSPositionRegisterWindow::describe(SERI::ISerContext& context)
{
    // m_client is left out because an address has no meaning outside the running process.
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WindowName", m_windowName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Add", m_add));
}

}  // namespace UMSI
