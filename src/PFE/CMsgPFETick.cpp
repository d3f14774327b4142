/*
 * Defines the tick message's class and sends a fresh message, carrying no attributes, per call.
 */
#include "PFE/CMsgPFETick.h"

MSGI_DEFINE_MESSAGE_CLASS(PFE::CMsgPFETick, "CMsgPFETick", 128);

namespace PFE {

std::uint32_t CMsgPFETick::CMsgPFETickSender::sendMsgPFETick()
{
    return send(new CMsgPFETick());
}

void CMsgPFETick::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace PFE
