#include "MACI/ModePair.h"

#include "SYMI/RunModes.h"

namespace MACI {

std::string formatModePair(std::int32_t runMode, std::int32_t subMode)
{
    const bool runValid = runMode >= 0 && runMode < SYMI::kRunModeCount;
    const bool subValid = subMode >= 0 && subMode < SYMI::kSubModeCount;
    std::string text = runValid ? SYMI::getRunModeName(runMode) : SYMI::getRunModeNames()[SYMI::kRunModeCount];
    if (subMode != 0) {
        text += "::";
        text += subValid ? SYMI::getSubModeName(subMode) : SYMI::getSubModeNames()[SYMI::kSubModeCount];
    }
    return text;
}

}  // namespace MACI
