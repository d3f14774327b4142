/*
 * Sends a catalog writer in a new message, which holds its reference as a member; the writer is
 * not tested for null and not streamed.
 */
#include "SWCI/CMsgSWCSaveCombination.h"

MSGI_DEFINE_MESSAGE_CLASS(SWCI::CMsgSWCSaveCombination, "CMsgSWCSaveCombination", 8);

namespace SWCI {

std::uint32_t CMsgSWCSaveCombination::CMsgSWCSaveCombinationSender::sendMsgSWCSaveCombination(
    const SDDI::CDeviceCatalogWriterRef& writer)
{
    auto* message = new CMsgSWCSaveCombination();
    message->m_writer = writer;
    return send(message);
}

void CMsgSWCSaveCombination::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace SWCI
