/*
 * Sends and describes a message without content: nothing is streamed, and the sender returns the
 * number that send answers.
 */
#include "ASLI/CMsgASLFabricMovedTooFast.h"

#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(ASLI::CMsgASLFabricMovedTooFast, "CMsgASLFabricMovedTooFast", 8);

namespace ASLI {

std::uint32_t CMsgASLFabricMovedTooFast::CMsgASLFabricMovedTooFastSender::sendMsgASLFabricMovedTooFast()
{
    return send(new CMsgASLFabricMovedTooFast());
}

void CMsgASLFabricMovedTooFast::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace ASLI
