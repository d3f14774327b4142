#include "MAC/CMachineControllerMGR.h"

#include "SYMI/ISystemMGR.h"

namespace MAC {

void CMachineControllerMGR::doCreateSubSystem()
{
}

bool CMachineControllerMGR::doResolveRelations()
{
    return true;
}

bool CMachineControllerMGR::doReadConfiguration()
{
    return true;
}

void CMachineControllerMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
    if (SYMI::ISystemMGR* system = SYMI::ISystemMGR::getInstance()) {
        system->registerModeMaster(&m_changeRunModeCB);
    }
}

void CMachineControllerMGR::doTerminate()
{
}

}  // namespace MAC
