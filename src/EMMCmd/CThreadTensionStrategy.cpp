#include "EMMCmd/CThreadTensionStrategy.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EMMStrategiesNG {

void CThreadTensionStrategy::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamComplexAttribute(SERI::CComplexAttribute("OFSStrategyConfiguration", m_config));
}

}  // namespace EMMStrategiesNG
