#include "UFYI/CMsgUFYSetWorkFeedMm.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UFYI::CMsgUFYSetWorkFeedMm, "CMsgUFYSetWorkFeedMm", 32);

namespace UFYI {

std::uint32_t CMsgUFYSetWorkFeedMm::CMsgUFYSetWorkFeedMmSender::sendMsgUFYSetWorkFeedMm(float feedMm)
{
    auto* message = new CMsgUFYSetWorkFeedMm();
    message->m_feedMm = feedMm;
    return send(message);
}

std::size_t CMsgUFYSetWorkFeedMm::getReceiverCount()
{
    return getClassChannel().getReceiverCount();
}

void CMsgUFYSetWorkFeedMm::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("FeedMm", m_feedMm));
}

}  // namespace UFYI
