// The Corvel move while the main drive runs: the drive-running moves' adapter to the module driver.
#pragma once

#include "EMMCmd/IMoveModuleDriveRunning.h"

namespace EMMCmdCorvel {

class CModuleCorvel;

// Both moves run on the hoop's ramps: the ramp set asked for is not used.
class CMoveModuleDriveRunning : public EMMCmd::IMoveModuleDriveRunning {
public:
    CMoveModuleDriveRunning();

    std::int32_t moveDriveRunningWithRamp(std::int32_t x, std::int32_t y, std::int32_t driveRunning,
                                          std::int32_t rampSetId, std::int32_t withRamp) override;
    std::int32_t moveDriveRunning(std::int32_t x, std::int32_t y) override;

private:
    CModuleCorvel* m_module{nullptr};
};

}  // namespace EMMCmdCorvel
