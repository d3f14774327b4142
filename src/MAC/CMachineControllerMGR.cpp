#include "MAC/CMachineControllerMGR.h"

#include "MSGI/MessageDelivery.h"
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

void CMachineControllerMGR::onSystemInitialized()
{
    // Messages sent during the start-up waited in the pre-start queue; from
    // here on they are delivered.
    MSGI::startMessageDelivery();
}

}  // namespace MAC
