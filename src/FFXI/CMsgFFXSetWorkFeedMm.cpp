#include "FFXI/CMsgFFXSetWorkFeedMm.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(FFXI::CMsgFFXSetWorkFeedMm, "CMsgFFXSetWorkFeedMm", 8);

namespace FFXI {

std::uint32_t CMsgFFXSetWorkFeedMm::CMsgFFXSetWorkFeedMmSender::sendMsgFFXSetWorkFeedMm(float feedMm)
{
    auto* message = new CMsgFFXSetWorkFeedMm();
    message->m_feedMm = feedMm;
    return send(message);
}

void CMsgFFXSetWorkFeedMm::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("FeedMm", m_feedMm));
}

}  // namespace FFXI
