/*
 * Carries a window name and a thickness band through serialisation and, on request, passes the
 * window name to the linked trigger.
 */
#include "NPXOM2/CStepperCmdTriggerThickness.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "UHD/CStepperCmdTriggerUMSRestricted.h"

#include <utility>

namespace NPXOM2 {

CStepperCmdTriggerThickness::CStepperCmdTriggerThickness(std::string window, float thicknessMin, float thicknessMax)
    : m_window(std::move(window)), m_thicknessMin(thicknessMin), m_thicknessMax(thicknessMax)
{
}

void CStepperCmdTriggerThickness::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("UMSWindow", m_window));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("FabricThicknessMin", m_thicknessMin));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("FabricThicknessMax", m_thicknessMax));
}

bool CStepperCmdTriggerThickness::apply()
{
    if (m_trigger == nullptr) {
        return false;
    }
    // The band is not tested here: the window is switched whatever the current thickness is, and
    // `covers` is the separate test for that.
    m_trigger->setWindowName(m_window);
    return true;
}

}  // namespace NPXOM2
