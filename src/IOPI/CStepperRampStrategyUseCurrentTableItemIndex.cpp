#include "IOPI/CStepperRampStrategyUseCurrentTableItemIndex.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/ISerContext.h"

namespace IOPI {

void CStepperRampStrategyUseCurrentTableItemIndex::describe(SERI::ISerContext& context)
{
    IStepperRampStrategy::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ItemIdx", m_itemIndex));
}

void CStepperRampStrategyUseCurrentTableItemIndex::generate(std::int32_t& /*steps*/, std::int32_t& /*timeUs*/,
                                                            IStepperRampCB* sink)
{
    if (sink != nullptr) {
        std::int32_t itemIndex = static_cast<std::int32_t>(m_itemIndex);
        sink->setTableItemIndex(itemIndex);
    }
}

}  // namespace IOPI
