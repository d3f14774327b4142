/*
 * Passes drive-running moves to the shared module driver and returns its result code unchanged.
 */
#include "EMMCmdCorvel/CMoveModuleDriveRunning.h"

#include "EMMCmdCorvel/CModuleCorvel.h"

namespace EMMCmdCorvel {

// Constructing the adapter also makes the driver, on the calling thread, if none exists yet.
CMoveModuleDriveRunning::CMoveModuleDriveRunning() : m_module(CModuleCorvel::getInstance())
{
}

std::int32_t CMoveModuleDriveRunning::moveDriveRunningWithRamp(std::int32_t x, std::int32_t y,
                                                               std::int32_t /*driveRunning*/,
                                                               std::int32_t /*rampSetId*/, std::int32_t /*withRamp*/)
{
    return moveDriveRunning(x, y);
}

std::int32_t CMoveModuleDriveRunning::moveDriveRunning(std::int32_t x, std::int32_t y)
{
    if (m_module == nullptr) {
        return CModuleCorvel::kInvalid;
    }
    // With the drive running, moveToPosition does not read the ramp set, so the 0 has no effect.
    return m_module->moveToPosition(x, y, true, 0);
}

}  // namespace EMMCmdCorvel
