#include "EBYI/CMsgEBYLoadStitchData.h"

#include "PCC/CCatalogEntry.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYLoadStitchData, "CMsgEBYLoadStitchData", 8);

namespace EBYI {

std::uint32_t CMsgEBYLoadStitchData::CMsgEBYLoadStitchDataSender::sendMsgEBYLoadStitchData(
    const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogEntryRef& entry)
{
    auto* message = new CMsgEBYLoadStitchData();
    message->m_reader = reader;
    message->m_entry = entry;
    return send(message);
}

void CMsgEBYLoadStitchData::describe(SERI::ISerContext& /*context*/)
{
}

bool CMsgEBYLoadStitchData::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    if (m_reader.isNull() || m_entry.isNull()) {
        TCSI::trace(TCSI::Channel::EBYI, TCSI::kWarning, TCSI::kDefault,
                    "CMsgEBYLoadStitchData without entry or reader ignored");
        return false;
    }
    return IMessage::deliver(receivers, target);
}

}  // namespace EBYI
