/*
 * Packs two feed bounds and a largest stroke into one message, sends it, and streams the three
 * values by name.
 */
#include "FFYI/CMsgFFYSetMaxTraversingRangeMm.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(FFYI::CMsgFFYSetMaxTraversingRangeMm, "CMsgFFYSetMaxTraversingRangeMm", 8);

namespace FFYI {

std::uint32_t CMsgFFYSetMaxTraversingRangeMm::CMsgFFYSetMaxTraversingRangeMmSender::sendMsgFFYSetMaxTraversingRangeMm(
    float lowerBound, float upperBound, float maxStroke)
{
    auto* message = new CMsgFFYSetMaxTraversingRangeMm();
    // The bounds are neither ordered nor limited here, so a receiver gets them just as the caller
    // passed them.
    message->m_lowerBound = lowerBound;
    message->m_upperBound = upperBound;
    message->m_maxStroke = maxStroke;
    return send(message);
}

void CMsgFFYSetMaxTraversingRangeMm::describe(SERI::ISerContext& context)
{
    // The streamed names differ from the member names; renaming a member leaves them unchanged.
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("MaxTraversingRangeMmLowerBound", m_lowerBound));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("MaxTraversingRangeMmUpperBound", m_upperBound));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("MaxStroke", m_maxStroke));
}

}  // namespace FFYI
