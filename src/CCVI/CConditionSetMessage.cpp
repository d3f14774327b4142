#include "CCVI/CConditionSetMessage.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace CCVI {

void CConditionSetMessage::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ConditionName", m_conditionName));
}

}  // namespace CCVI
