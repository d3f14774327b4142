// Script command: moves the module to ("PositionX", "PositionY") with the ramp set "RampSetId" while the main drive runs.
#pragma once

#include "EMMCmd/CDriveRunningMoveCmd.h"

namespace EMMCmd {

// Status 2 and 3 wait for the generation's class; any other status above 1
// is a broken contract of the generation.
class CCmdEMMExtMoveModuleDriveRunning : public CDriveRunningMoveCmd {
public:
    static constexpr const char* kClassName = "CCmdEMMExtMoveModuleDriveRunning";

    const char* getClassName() const override { return kClassName; }
    // "PositionX", "PositionY", "RampSetId", "Variable".
    void describe(SERI::ISerContext& context) override;

protected:
    std::int32_t requestMove(IMoveModuleDriveRunning& module) override;
    void onPendingStatus(std::int32_t status) override;

private:
    std::int32_t m_rampSetId{0};
};

}  // namespace EMMCmd
