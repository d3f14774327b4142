#include "CCVI/CMsgCCVCheckAndAssertConditionSet.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(CCVI::CMsgCCVCheckAndAssertConditionSet, "CMsgCCVCheckAndAssertConditionSet", 8);

namespace CCVI {

std::uint32_t
CMsgCCVCheckAndAssertConditionSet::CMsgCCVCheckAndAssertConditionSetSender::sendMsgCCVCheckAndAssertConditionSet(
    const std::string& conditionName, bool query)
{
    auto* message = new CMsgCCVCheckAndAssertConditionSet();
    message->setConditionName(conditionName);
    message->m_query = query;
    return send(message);
}

SERI::IInputStreamer& CMsgCCVCheckAndAssertConditionSet::read(SERI::IInputStreamer& in)
{
    m_query = false;
    return CConditionSetMessage::read(in);
}

void CMsgCCVCheckAndAssertConditionSet::describe(SERI::ISerContext& context)
{
    CConditionSetMessage::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute("Query", m_query, false));
}
}  // namespace CCVI
