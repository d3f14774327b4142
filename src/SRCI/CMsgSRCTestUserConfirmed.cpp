#include "SRCI/CMsgSRCTestUserConfirmed.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(SRCI::CMsgSRCTestUserConfirmed, "CMsgSRCTestUserConfirmed", 8);

namespace SRCI {

std::uint32_t CMsgSRCTestUserConfirmed::CMsgSRCTestUserConfirmedSender::sendMsgSRCTestUserConfirmed(
    std::int32_t confirmation)
{
    auto* message = new CMsgSRCTestUserConfirmed();
    message->m_confirmation = confirmation;
    return send(message);
}

void CMsgSRCTestUserConfirmed::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Confirmation", m_confirmation));
}

}  // namespace SRCI
