#include "ADX/CMachineMode.h"

#include "ADX/AdxRecords.h"

#include <array>

namespace ADX {

namespace {
constexpr std::array<const char*, 7> kRunModeNames{"Sewing",         "Embroidery",    "Service",        "Setup",
                                                   "ProductionTest", "UICalibration", "StitchRegulator"};
}  // namespace

const char* CMachineMode::runModeName(std::int32_t runMode)
{
    if (runMode < 0 || runMode >= static_cast<std::int32_t>(kRunModeNames.size())) {
        return "Unknown";
    }
    return kRunModeNames[static_cast<std::size_t>(runMode)];
}

void CMachineMode::writeRecord(std::string& out) const
{
    out.clear();
    out.reserve(30);
    const std::size_t value = beginRecord(out, m_changed ? "MachineModeChange" : "MachineMode");
    appendTextRecord(out, "Mode", runModeName(m_runMode));
    appendTextRecord(out, "EbyRunningAllowed", m_embroideryRunningAllowed ? "true" : "false");
    patchRecordLength(out, value);
}

}  // namespace ADX
