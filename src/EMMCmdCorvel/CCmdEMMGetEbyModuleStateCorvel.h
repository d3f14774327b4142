// Script command "CCmdEMMGetEbyModuleState" of the Corvel module: the module reports no state of its own, so the command succeeds at once.
#pragma once

#include "EMMCmd/CCmdEMMGetEbyModuleState.h"

namespace EMMCmdCorvel {

// "PublishStatus" has no effect with this module.
class CCmdEMMGetEbyModuleStateCorvel : public EMMCmd::CCmdEMMGetEbyModuleState {
public:
    void doExecute() override { notifySuccessful(); }
};

}  // namespace EMMCmdCorvel
