/*
 * Packs a catalog reader and a position into a new message and sends it; both travel only as
 * members, as nothing is streamed.
 */
#include "SWCI/CMsgSWCLoadAndInsertCombination.h"

MSGI_DEFINE_MESSAGE_CLASS(SWCI::CMsgSWCLoadAndInsertCombination, "CMsgSWCLoadAndInsertCombination", 8);

namespace SWCI {

// The position is not checked here: a negative one goes into the message as given.
std::uint32_t
CMsgSWCLoadAndInsertCombination::CMsgSWCLoadAndInsertCombinationSender::sendMsgSWCLoadAndInsertCombination(
    const SDDI::CDeviceCatalogReaderRef& reader, std::int32_t position)
{
    auto* message = new CMsgSWCLoadAndInsertCombination();
    message->m_position = position;
    message->m_reader = reader;
    return send(message);
}

void CMsgSWCLoadAndInsertCombination::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace SWCI
