/*
 * Packs a catalog reader and a position into a new message and sends it, without streaming either
 * of them.
 */
#include "SWCI/CMsgSWCLoadCombinationAndReplacePattern.h"

MSGI_DEFINE_MESSAGE_CLASS(SWCI::CMsgSWCLoadCombinationAndReplacePattern, "CMsgSWCLoadCombinationAndReplacePattern", 8);

namespace SWCI {

// Neither argument is checked, and this class has no `deliver` of its own to hold back a null
// reader.
std::uint32_t CMsgSWCLoadCombinationAndReplacePattern::CMsgSWCLoadCombinationAndReplacePatternSender::
    sendMsgSWCLoadCombinationAndReplacePattern(const SDDI::CDeviceCatalogReaderRef& reader, std::int32_t position)
{
    auto* message = new CMsgSWCLoadCombinationAndReplacePattern();
    message->m_reader = reader;
    message->m_position = position;
    return send(message);
}

void CMsgSWCLoadCombinationAndReplacePattern::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace SWCI
