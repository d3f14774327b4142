// The states of the command-script interpreter and of its variable handler.
#pragma once

#include "oxf/OMState.h"

namespace CSI {

// Reads frames, runs scripts, frees sent responses; prepare-terminate leaves it.
class CCommandScriptInterpreter_working : public OMState {
public:
    CCommandScriptInterpreter_working(OMState& parent, OMState& deinitialized);
    bool handle(const OMEvent& event) override;

private:
    OMState& m_deinitialized;
};

// After prepare-terminate: frames are no longer read.
class CCommandScriptInterpreter_deinitialized : public OMState {
public:
    explicit CCommandScriptInterpreter_deinitialized(OMState& parent);
};

// The variable handler's one state.
class CScriptVariableHandler_Idle : public OMState {
public:
    explicit CScriptVariableHandler_Idle(OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace CSI
