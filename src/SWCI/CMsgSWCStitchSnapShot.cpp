/*
 * Sends a reference to a combination's stitches with the position flag. The stitches are not
 * copied here, so the sender must pass a combination it will no longer change.
 */
#include "SWCI/CMsgSWCStitchSnapShot.h"

MSGI_DEFINE_MESSAGE_CLASS(SWCI::CMsgSWCStitchSnapShot, "CMsgSWCStitchSnapShot", 8);

namespace SWCI {

std::uint32_t CMsgSWCStitchSnapShot::CMsgSWCStitchSnapShotSender::sendMsgSWCStitchSnapShot(
    const SWCI::CSewCombinationStitchesRef& combination, std::int32_t noPosition)
{
    auto* message = new CMsgSWCStitchSnapShot();
    message->m_combination = combination;
    message->m_noPosition = noPosition;
    return send(message);
}

void CMsgSWCStitchSnapShot::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace SWCI
