#include "IOPI/CStepperRampStrategySetCurrentTable.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/ISerContext.h"

namespace IOPI {

void CStepperRampStrategySetCurrentTable::describe(SERI::ISerContext& context)
{
    IStepperRampStrategy::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TableIdx", m_tableIndex));
    context.streamCollection(SERI::CSimpleCollection("Table", m_table));
}

void CStepperRampStrategySetCurrentTable::generate(std::int32_t& /*steps*/, std::int32_t& /*timeUs*/,
                                                   IStepperRampCB* sink)
{
    if (sink != nullptr) {
        sink->setCurrentTable(m_table, m_tableIndex, *this);
    }
}

}  // namespace IOPI
