// Script command "CCmdEMMGetEbyModuleMovingState" of the Corvel module: succeeds while the module moves.
#pragma once

#include "EMMCmd/CCmdEMMGetEbyModuleMovingState.h"

namespace EMMCmdCorvel {

// Reads the last move-state report of the XY positioning: one without the X
// or the Y position (the module moves) succeeds, one with both fails, and
// so does the command before any report.
class CCmdEMMGetEbyModuleMovingStateCorvel : public EMMCmd::CCmdEMMGetEbyModuleMovingState {
public:
    void doExecute() override;
};

}  // namespace EMMCmdCorvel
