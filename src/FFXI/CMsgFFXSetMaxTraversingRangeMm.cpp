#include "FFXI/CMsgFFXSetMaxTraversingRangeMm.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(FFXI::CMsgFFXSetMaxTraversingRangeMm, "CMsgFFXSetMaxTraversingRangeMm", 8);

namespace FFXI {

std::uint32_t CMsgFFXSetMaxTraversingRangeMm::CMsgFFXSetMaxTraversingRangeMmSender::sendMsgFFXSetMaxTraversingRangeMm(
    float maxTraversingRangeMmLowerBound, float maxTraversingRangeMmUpperBound, float maxStroke)
{
    auto* message = new CMsgFFXSetMaxTraversingRangeMm();
    message->m_maxTraversingRangeMmLowerBound = maxTraversingRangeMmLowerBound;
    message->m_maxTraversingRangeMmUpperBound = maxTraversingRangeMmUpperBound;
    message->m_maxStroke = maxStroke;
    return send(message);
}

void CMsgFFXSetMaxTraversingRangeMm::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<float>("MaxTraversingRangeMmLowerBound", m_maxTraversingRangeMmLowerBound));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<float>("MaxTraversingRangeMmUpperBound", m_maxTraversingRangeMmUpperBound));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("MaxStroke", m_maxStroke));
}

}  // namespace FFXI
