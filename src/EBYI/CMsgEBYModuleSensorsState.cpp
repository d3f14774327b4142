#include "EBYI/CMsgEBYModuleSensorsState.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYModuleSensorsState, "CMsgEBYModuleSensorsState", 100);

namespace EBYI {

void CMsgEBYModuleSensorsState::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("XSensorIsOk", m_xSensorIsOk));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("YSensorIsOk", m_ySensorIsOk));
}

}  // namespace EBYI
