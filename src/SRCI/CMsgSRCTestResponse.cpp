#include "SRCI/CMsgSRCTestResponse.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(SRCI::CMsgSRCTestResponse, "CMsgSRCTestResponse", 8);

namespace SRCI {

std::uint32_t CMsgSRCTestResponse::CMsgSRCTestResponseSender::sendMsgSRCTestResponse(std::uint32_t response)
{
    auto* message = new CMsgSRCTestResponse();
    message->m_response = response;
    return send(message);
}

void CMsgSRCTestResponse::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint32_t>("Response", m_response));
}

}  // namespace SRCI
