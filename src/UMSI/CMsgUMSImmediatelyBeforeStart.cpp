#include "UMSI/CMsgUMSImmediatelyBeforeStart.h"

#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UMSI::CMsgUMSImmediatelyBeforeStart, "CMsgUMSImmediatelyBeforeStart", 8);

namespace UMSI {

std::uint32_t CMsgUMSImmediatelyBeforeStart::CMsgUMSImmediatelyBeforeStartSender::sendMsgUMSImmediatelyBeforeStart()
{
    auto* message = new CMsgUMSImmediatelyBeforeStart();
    return send(message);
}

void CMsgUMSImmediatelyBeforeStart::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace UMSI
