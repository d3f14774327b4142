/*
 * Carries one work feed to the receivers, streams it as "FeedMm", and lets callers count who is
 * listening before they send.
 */
#include "FFYI/CMsgFFYSetWorkFeedMm.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(FFYI::CMsgFFYSetWorkFeedMm, "CMsgFFYSetWorkFeedMm", 8);

namespace FFYI {

std::uint32_t CMsgFFYSetWorkFeedMm::CMsgFFYSetWorkFeedMmSender::sendMsgFFYSetWorkFeedMm(float feedMm)
{
    auto* message = new CMsgFFYSetWorkFeedMm();
    // The sign is kept, so -2.5 goes out as a reverse feed of 2.5 mm.
    message->m_feedMm = feedMm;
    return send(message);
}

std::size_t CMsgFFYSetWorkFeedMm::getReceiverCount()
{
    return getClassChannel().getReceiverCount();
}

void CMsgFFYSetWorkFeedMm::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("FeedMm", m_feedMm));
}

}  // namespace FFYI
