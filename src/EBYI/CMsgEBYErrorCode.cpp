#include "EBYI/CMsgEBYErrorCode.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYErrorCode, "CMsgEBYErrorCode", 32);

namespace EBYI {

std::uint32_t CMsgEBYErrorCode::CMsgEBYErrorCodeSender::sendMsgEBYErrorCode(std::int32_t errorCode)
{
    auto* message = new CMsgEBYErrorCode();
    message->m_errorCode = errorCode;
    return send(message);
}

void CMsgEBYErrorCode::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("ErrorCode", m_errorCode));
}

}  // namespace EBYI
