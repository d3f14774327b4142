#include "CCVI/CMsgCCVCheckConditionSet.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(CCVI::CMsgCCVCheckConditionSet, "CMsgCCVCheckConditionSet", 8);

namespace CCVI {

std::uint32_t CMsgCCVCheckConditionSet::CMsgCCVCheckConditionSetSender::sendMsgCCVCheckConditionSet(
    const std::string& conditionName, bool query)
{
    auto* message = new CMsgCCVCheckConditionSet();
    message->setConditionName(conditionName);
    message->m_query = query;
    return send(message);
}

SERI::IInputStreamer& CMsgCCVCheckConditionSet::read(SERI::IInputStreamer& in)
{
    m_query = false;
    return CConditionSetMessage::read(in);
}

void CMsgCCVCheckConditionSet::describe(SERI::ISerContext& context)
{
    CConditionSetMessage::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute("Query", m_query, false));
}
}  // namespace CCVI
