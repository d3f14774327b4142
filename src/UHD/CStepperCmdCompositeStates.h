// The states of a composite stepper command, the whole machine in one place.
#pragma once

#include "oxf/OMOwnedState.h"

namespace UHD {

class CStepperCmdComposite;

// ROOT
//   idle (initial), preparingCmd1, cmd1Prepared, executingCmd1, preparingCmd2, executingCmd2, done
// A failure of either command ends the composite as failed from any state
// but done (the shared base).
class CStepperCmdComposite_State : public OMOwnedState<CStepperCmdComposite> {
public:
    bool handle(const OMEvent& event) override;

protected:
    CStepperCmdComposite_State(CStepperCmdComposite& owner, OMState& parent, const char* name);
};

class CStepperCmdComposite_idle final : public CStepperCmdComposite_State {
public:
    CStepperCmdComposite_idle(CStepperCmdComposite& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CStepperCmdComposite_preparingCmd1 final : public CStepperCmdComposite_State {
public:
    CStepperCmdComposite_preparingCmd1(CStepperCmdComposite& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CStepperCmdComposite_cmd1Prepared final : public CStepperCmdComposite_State {
public:
    CStepperCmdComposite_cmd1Prepared(CStepperCmdComposite& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CStepperCmdComposite_executingCmd1 final : public CStepperCmdComposite_State {
public:
    CStepperCmdComposite_executingCmd1(CStepperCmdComposite& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CStepperCmdComposite_preparingCmd2 final : public CStepperCmdComposite_State {
public:
    CStepperCmdComposite_preparingCmd2(CStepperCmdComposite& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CStepperCmdComposite_executingCmd2 final : public CStepperCmdComposite_State {
public:
    CStepperCmdComposite_executingCmd2(CStepperCmdComposite& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Both commands ended (or one failed); nothing more happens.
class CStepperCmdComposite_done final : public OMState {
public:
    CStepperCmdComposite_done(CStepperCmdComposite& owner, OMState& parent);
};

}  // namespace UHD
