#include "MAC/CChangeRunModeCB.h"

#include "SYMI/ISystemMGR.h"
#include "SYMI/RunModes.h"
#include "TCSI/Assert.h"

namespace MAC {

void CChangeRunModeCB::onChangeRunModeRefused()
{
    assertionFailed("CChangeRunModeCB", 43);
}

void CChangeRunModeCB::onSystemReady()
{
    if (SYMI::ISystemMGR* system = SYMI::ISystemMGR::getInstance()) {
        system->changeRunMode(SYMI::kRunModeSewing, SYMI::kSubModeDefault, this);
    }
}

void CChangeRunModeCB::onRunModeSet(std::int32_t /*runMode*/, std::int32_t /*subMode*/)
{
}

}  // namespace MAC
