// Script command "CCmdEMMExtMoveModuleToReferencePosition" of the Corvel module: moves the module to a position with a ramp set, ended by the module's move-state report.
#pragma once

#include "EMMCmd/CCmdEMMExtMoveModuleToReferencePosition.h"
#include "EMMCmdCorvel/CMoveStateCmd.h"

namespace EMMCmdCorvel {

class CCmdEMMExtMoveModuleToReferencePositionCorvel
    : public CMoveStateCmd<EMMCmd::CCmdEMMExtMoveModuleToReferencePosition> {
public:
    CCmdEMMExtMoveModuleToReferencePositionCorvel() = default;
};

}  // namespace EMMCmdCorvel
