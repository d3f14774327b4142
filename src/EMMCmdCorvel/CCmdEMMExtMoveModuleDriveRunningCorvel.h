// Script command "CCmdEMMExtMoveModuleDriveRunning" of the Corvel module: moves the module between stitches while the drive runs, with a ramp set, ended by the module's move-state report.
#pragma once

#include "EMMCmd/CCmdEMMExtMoveModuleDriveRunning.h"
#include "EMMCmdCorvel/CMoveStateCmd.h"

namespace EMMCmdCorvel {

class CCmdEMMExtMoveModuleDriveRunningCorvel : public CMoveStateCmd<EMMCmd::CCmdEMMExtMoveModuleDriveRunning> {
public:
    CCmdEMMExtMoveModuleDriveRunningCorvel() = default;

protected:
    const char* getFailureText() const override { return "CCmdEMMExtMoveModuleDriveRunningCorvel: MoveHoop failed"; }
};

}  // namespace EMMCmdCorvel
