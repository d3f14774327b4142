// Script command "CCmdEMMMoveModuleDriveRunning" of the Corvel module: moves the module between stitches while the drive runs, ended by the module's move-state report.
#pragma once

#include "EMMCmd/CCmdEMMMoveModuleDriveRunning.h"
#include "EMMCmdCorvel/CMoveStateCmd.h"

namespace EMMCmdCorvel {

class CCmdEMMMoveModuleDriveRunningCorvel : public CMoveStateCmd<EMMCmd::CCmdEMMMoveModuleDriveRunning> {
public:
    CCmdEMMMoveModuleDriveRunningCorvel() = default;

protected:
    const char* getFailureText() const override { return "CCmdEMMMoveModuleDriveRunningCorvel: MoveHoop failed"; }
};

}  // namespace EMMCmdCorvel
