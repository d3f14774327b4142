/*
 * Puts a pattern position into a new message and sends it; the position is neither checked nor
 * streamed, so the receiver has to deal with one out of range.
 */
#include "SWCI/CMsgSWCRemovePatternFromCombination.h"

MSGI_DEFINE_MESSAGE_CLASS(SWCI::CMsgSWCRemovePatternFromCombination, "CMsgSWCRemovePatternFromCombination", 8);

namespace SWCI {

std::uint32_t
CMsgSWCRemovePatternFromCombination::CMsgSWCRemovePatternFromCombinationSender::sendMsgSWCRemovePatternFromCombination(
    std::int32_t position)
{
    auto* message = new CMsgSWCRemovePatternFromCombination();
    message->m_position = position;
    return send(message);
}

void CMsgSWCRemovePatternFromCombination::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace SWCI
