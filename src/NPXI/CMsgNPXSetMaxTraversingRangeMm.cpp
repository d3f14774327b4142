/*
 * Sends and streams the range and largest stroke of the coming stitches; the sender copies three
 * millimetre values into a new message, and describe() gives each its attribute name.
 */
#include "NPXI/CMsgNPXSetMaxTraversingRangeMm.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(NPXI::CMsgNPXSetMaxTraversingRangeMm, "CMsgNPXSetMaxTraversingRangeMm", 8);

namespace NPXI {

std::uint32_t CMsgNPXSetMaxTraversingRangeMm::CMsgNPXSetMaxTraversingRangeMmSender::sendMsgNPXSetMaxTraversingRangeMm(
    float lowerBound, float upperBound, float maxStroke)
{
    auto* message = new CMsgNPXSetMaxTraversingRangeMm();
    // The bounds are neither ordered nor checked, so a receiver gets them just as the caller
    // passed them.
    message->m_lowerBound = lowerBound;
    message->m_upperBound = upperBound;
    message->m_maxStroke = maxStroke;
    return send(message);
}

void CMsgNPXSetMaxTraversingRangeMm::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("MaxTraversingRangeMmLowerBound", m_lowerBound));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("MaxTraversingRangeMmUpperBound", m_upperBound));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("MaxStroke", m_maxStroke));
}

}  // namespace NPXI
