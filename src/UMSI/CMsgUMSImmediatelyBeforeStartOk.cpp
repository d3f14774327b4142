#include "UMSI/CMsgUMSImmediatelyBeforeStartOk.h"

#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UMSI::CMsgUMSImmediatelyBeforeStartOk, "CMsgUMSImmediatelyBeforeStartOk", 8);

namespace UMSI {

std::uint32_t
CMsgUMSImmediatelyBeforeStartOk::CMsgUMSImmediatelyBeforeStartOkSender::sendMsgUMSImmediatelyBeforeStartOk()
{
    auto* message = new CMsgUMSImmediatelyBeforeStartOk();
    return send(message);
}

void CMsgUMSImmediatelyBeforeStartOk::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace UMSI
