// The states of the foot command runner.
#pragma once

#include "oxf/OMOwnedState.h"

namespace ASL {

class CCommandRunner;

// ROOT: working { idle (initial), executing }, terminationPrepared

// Entry empties the ring.
class CCommandRunner_working final : public OMOwnedState<CCommandRunner> {
public:
    CCommandRunner_working(CCommandRunner& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// No command in progress: entry starts the next waiting one.
class CCommandRunner_idle final : public OMOwnedState<CCommandRunner> {
public:
    CCommandRunner_idle(CCommandRunner& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// A command is in progress: new ones only wait.
class CCommandRunner_executing final : public OMOwnedState<CCommandRunner> {
public:
    CCommandRunner_executing(CCommandRunner& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CCommandRunner_terminationPrepared final : public OMState {
public:
    explicit CCommandRunner_terminationPrepared(OMState& parent) : OMState(parent, "terminationPrepared") {}
    bool handle(const OMEvent& /*event*/) override { return true; }
};

}  // namespace ASL
