// Script command "CCmdEMMMoveModuleToHoopPosition" of the Corvel module: moves the module to a hoop position, ended by the module's move-state report.
#pragma once

#include "EMMCmd/CCmdEMMMoveModuleToHoopPosition.h"
#include "EMMCmdCorvel/CMoveStateCmd.h"

namespace EMMCmdCorvel {

class CCmdEMMMoveModuleToHoopPositionCorvel : public CMoveStateCmd<EMMCmd::CCmdEMMMoveModuleToHoopPosition> {
public:
    CCmdEMMMoveModuleToHoopPositionCorvel() = default;

protected:
    // The Info line before the move starts.
    void beforeMove() override;
};

}  // namespace EMMCmdCorvel
