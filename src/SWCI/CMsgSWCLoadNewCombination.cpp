/*
 * Sends a catalog reader in a new message and stops the message at delivery if it has no reader.
 */
#include "SWCI/CMsgSWCLoadNewCombination.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

MSGI_DEFINE_MESSAGE_CLASS(SWCI::CMsgSWCLoadNewCombination, "CMsgSWCLoadNewCombination", 8);

namespace SWCI {

std::uint32_t CMsgSWCLoadNewCombination::CMsgSWCLoadNewCombinationSender::sendMsgSWCLoadNewCombination(
    const SDDI::CDeviceCatalogReaderRef& reader)
{
    auto* message = new CMsgSWCLoadNewCombination();
    message->m_reader = reader;
    return send(message);
}

void CMsgSWCLoadNewCombination::describe(SERI::ISerContext& /*context*/)
{
}

bool CMsgSWCLoadNewCombination::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    // `describe` streams no reader, so a message made by name ends here. Returning before the base
    // class's `deliver` keeps receivers from being handed a null reader.
    if (m_reader.isNull()) {
        TCSI::trace(TCSI::Channel::SWCI, TCSI::kWarning, TCSI::kDefault,
                    "CMsgSWCLoadNewCombination without reader ignored");
        return false;
    }
    return IMessage::deliver(receivers, target);
}

}  // namespace SWCI
