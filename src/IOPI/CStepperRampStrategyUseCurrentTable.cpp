#include "IOPI/CStepperRampStrategyUseCurrentTable.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/ISerContext.h"

namespace IOPI {

void CStepperRampStrategyUseCurrentTable::describe(SERI::ISerContext& context)
{
    IStepperRampStrategy::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TableIdx", m_tableIndex));
}

void CStepperRampStrategyUseCurrentTable::generate(std::int32_t& /*steps*/, std::int32_t& /*timeUs*/,
                                                   IStepperRampCB* sink)
{
    if (sink != nullptr) {
        // Called directly: the selection does not change the sink's nesting.
        sink->onBlockBegin(1);
        sink->selectCurrentTable(m_tableIndex);
        sink->onBlockEnd();
    }
}

}  // namespace IOPI
