#include "UMSI/CMsgUMSImmediatelyBeforeStartFailed.h"

#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UMSI::CMsgUMSImmediatelyBeforeStartFailed, "CMsgUMSImmediatelyBeforeStartFailed", 8);

namespace UMSI {

std::uint32_t
CMsgUMSImmediatelyBeforeStartFailed::CMsgUMSImmediatelyBeforeStartFailedSender::sendMsgUMSImmediatelyBeforeStartFailed()
{
    auto* message = new CMsgUMSImmediatelyBeforeStartFailed();
    return send(message);
}

void CMsgUMSImmediatelyBeforeStartFailed::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace UMSI
