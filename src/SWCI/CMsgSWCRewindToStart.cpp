/*
 * Sends a message without content: its class alone is the request, so there is nothing to fill in
 * or stream.
 */
#include "SWCI/CMsgSWCRewindToStart.h"

MSGI_DEFINE_MESSAGE_CLASS(SWCI::CMsgSWCRewindToStart, "CMsgSWCRewindToStart", 8);

namespace SWCI {

std::uint32_t CMsgSWCRewindToStart::CMsgSWCRewindToStartSender::sendMsgSWCRewindToStart()
{
    auto* message = new CMsgSWCRewindToStart();
    return send(message);
}

void CMsgSWCRewindToStart::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace SWCI
