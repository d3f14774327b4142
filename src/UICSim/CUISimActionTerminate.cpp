/*
 * Looks the system manager up at each press rather than keeping a pointer; the trace line is
 * written before the shut-down is requested.
 */
#include "UICSim/CUISimActionTerminate.h"

#include "SYMI/ISystemMGR.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace UICSim {

void CUISimActionTerminate::execute(UIF::CUIFWidget* /*widget*/)
{
    if (SYMI::ISystemMGR* system = SYMI::ISystemMGR::findInstance()) {
        TCSI::trace(TCSI::Channel::UICSim, TCSI::kInfo, TCSI::kDefault, "The panel's close button ends the program");
        system->terminate();
    }
}

}  // namespace UICSim
