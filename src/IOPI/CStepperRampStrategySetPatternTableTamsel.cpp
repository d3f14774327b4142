#include "IOPI/CStepperRampStrategySetPatternTableTamsel.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/ISerContext.h"

namespace IOPI {

void CStepperRampStrategySetPatternTableTamsel::describe(SERI::ISerContext& context)
{
    IStepperRampStrategy::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TableIdx", m_tableIndex));
    context.streamCollection(SERI::CSimpleCollection("Pattern", m_pattern));
    if (isReading()) {
        m_installed = m_pattern.size() == kWords ? m_pattern : std::vector<std::int32_t>();
    }
}

void CStepperRampStrategySetPatternTableTamsel::generate(std::int32_t& /*steps*/, std::int32_t& /*timeUs*/,
                                                         IStepperRampCB* sink)
{
    if (sink != nullptr) {
        sink->setCurrentTable(m_installed, m_tableIndex, *this);
    }
}

std::string CStepperRampStrategySetPatternTableTamsel::checkModel() const
{
    return m_pattern.size() == kWords ? std::string() : "\"Pattern\" needs exactly 8 words";
}

}  // namespace IOPI
