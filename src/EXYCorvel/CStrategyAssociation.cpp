#include "EXYCorvel/CStrategyAssociation.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EXYCorvel {

void CStrategyAssociation::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Application", m_application));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("StrategyX", m_strategyX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("StrategyY", m_strategyY));
}

}  // namespace EXYCorvel
