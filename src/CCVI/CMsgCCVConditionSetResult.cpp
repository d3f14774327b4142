#include "CCVI/CMsgCCVConditionSetResult.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(CCVI::CMsgCCVConditionSetResult, "CMsgCCVConditionSetResult", 8);

namespace CCVI {

std::uint32_t CMsgCCVConditionSetResult::CMsgCCVConditionSetResultSender::sendMsgCCVConditionSetResult(
    const std::string& conditionName, bool ok)
{
    auto* message = new CMsgCCVConditionSetResult();
    message->setConditionName(conditionName);
    message->m_ok = ok;
    return send(message);
}

void CMsgCCVConditionSetResult::describe(SERI::ISerContext& context)
{
    CConditionSetMessage::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Ok", m_ok));
}

}  // namespace CCVI
