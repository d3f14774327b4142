/*
 * Builds, sends and streams the answer to a foot control. The sender copies the ID and the
 * decision into a new message and returns the result of send(); describe() streams the ID first,
 * then the decision.
 */
#include "WFCI/CMsgWFCAcceptNewFootControl.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(WFCI::CMsgWFCAcceptNewFootControl, "CMsgWFCAcceptNewFootControl", 8);

namespace WFCI {

std::uint32_t CMsgWFCAcceptNewFootControl::CMsgWFCAcceptNewFootControlSender::sendMsgWFCAcceptNewFootControl(
    const std::string& id, bool accept)
{
    auto* message = new CMsgWFCAcceptNewFootControl();
    message->m_id = id;
    message->m_accept = accept;
    return send(message);
}

void CMsgWFCAcceptNewFootControl::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("ID", m_id));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("Accept", m_accept));
}

}  // namespace WFCI
