#include "CCVI/CCmdCCVConditionItemQuery.h"

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/ConditionItems.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace CCVI {

void CCmdCCVConditionItemQuery::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ConditionItemName", m_conditionItemName));
}

void CCmdCCVConditionItemQuery::doExecute()
{
    const std::int32_t id = getConditionItemId(m_conditionItemName);
    if (id == kNoConditionItem) {
        traceText("Invalid ConditionItemName!", TCSI::kError);
        notifyFailed();
        return;
    }
    if (isTrueFor(id)) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

bool CCmdCCVIsConditionItemObserved::isTrueFor(std::int32_t itemId) const
{
    return CMsgCCVConditionItemStateChanged::isItemObserved(itemId);
}

bool CCmdCCVConditionItemIsFulfilled::isTrueFor(std::int32_t itemId) const
{
    return CMsgCCVConditionItemStateChanged::isItemFulfilled(itemId);
}

}  // namespace CCVI
