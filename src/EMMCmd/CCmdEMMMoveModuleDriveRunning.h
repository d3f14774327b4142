// Script command: moves the module to ("PositionX", "PositionY") while the main drive runs.
#pragma once

#include "EMMCmd/CDriveRunningMoveCmd.h"

namespace EMMCmd {

class CCmdEMMMoveModuleDriveRunning : public CDriveRunningMoveCmd {
public:
    static constexpr const char* kClassName = "CCmdEMMMoveModuleDriveRunning";

    const char* getClassName() const override { return kClassName; }
    // "PositionX", "PositionY", "Variable".
    void describe(SERI::ISerContext& context) override;

protected:
    std::int32_t requestMove(IMoveModuleDriveRunning& module) override;
};

}  // namespace EMMCmd
