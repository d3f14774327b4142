// Script command "CCmdEMMMoveModuleToReferencePosition" of the Corvel module: moves the module to a position, within TimeoutMs, ended by the module's move-state report.
#pragma once

#include "EMMCmd/CCmdEMMMoveModuleToReferencePosition.h"
#include "EMMCmdCorvel/CMoveStateCmd.h"

namespace EMMCmdCorvel {

class CCmdEMMMoveModuleToReferencePositionCorvel : public CMoveStateCmd<EMMCmd::CCmdEMMMoveModuleToReferencePosition> {
public:
    CCmdEMMMoveModuleToReferencePositionCorvel() = default;

protected:
    // A sent move waits at most "TimeoutMs".
    void afterMoveRequested() override { startTimeout(getTimeoutMs()); }
};

}  // namespace EMMCmdCorvel
