// The run-mode selections of the machine-controller script commands: made from their "RunMode" and "SubMode" texts.
#pragma once

#include "SYMI/CRunModeSelection.h"

#include <cstdint>
#include <string>

namespace MACI {

// Replaces both lists of `selection`; names that are none are traced at
// Error and left out.
void parseModeSelection(SYMI::CRunModeSelection& selection, const std::string& runModes, const std::string& subModes);
// Whether both the run mode and the sub-mode of the pair are selected.
bool matchesModeSelection(const SYMI::CRunModeSelection& selection, std::int32_t runMode, std::int32_t subMode);

}  // namespace MACI
