#include "EBYI/CMsgEBYModuleSensorsActiveState.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYModuleSensorsActiveState, "CMsgEBYModuleSensorsActiveState", 32);

namespace EBYI {

void CMsgEBYModuleSensorsActiveState::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("XAxisSensorIsActive", m_xAxisSensorIsActive));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("YAxisSensorIsActive", m_yAxisSensorIsActive));
}

}  // namespace EBYI
