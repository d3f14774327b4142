#include "MACI/ModeSelection.h"

namespace MACI {

void parseModeSelection(SYMI::CRunModeSelection& selection, const std::string& runModes, const std::string& subModes)
{
    selection.parseRunModes(runModes);
    selection.parseSubModes(subModes);
}

bool matchesModeSelection(const SYMI::CRunModeSelection& selection, std::int32_t runMode, std::int32_t subMode)
{
    return selection.containsRunMode(runMode) && selection.containsSubMode(subMode);
}

}  // namespace MACI
