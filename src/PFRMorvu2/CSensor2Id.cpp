#include "PFRMorvu2/CSensor2Id.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace PFRMorvu2 {

void CSensor2Id::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Sensor", m_sensor));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Id", m_id));
}

}  // namespace PFRMorvu2
