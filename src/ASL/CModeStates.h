// The states of the stitch regulator's mode machine.
#pragma once

#include "oxf/OMOwnedState.h"

namespace ASL {

class CMode;

// ROOT: modeChanging (initial), stitchRegulatorMode, testZrgSensorMode, terminationPrepared

// Between two working modes: an enter request chooses the next one.
class CMode_modeChanging final : public OMOwnedState<CMode> {
public:
    CMode_modeChanging(CMode& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Regulated sewing: the parameter handler serves the regulator's parameters.
class CMode_stitchRegulatorMode final : public OMOwnedState<CMode> {
public:
    CMode_stitchRegulatorMode(CMode& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The foot's sensor test: the parameter handler listens to production-test commands.
class CMode_testZrgSensorMode final : public OMOwnedState<CMode> {
public:
    CMode_testZrgSensorMode(CMode& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Shut down: every event is ignored.
class CMode_terminationPrepared final : public OMState {
public:
    explicit CMode_terminationPrepared(OMState& parent) : OMState(parent, "terminationPrepared") {}
    bool handle(const OMEvent& /*event*/) override { return true; }
};

}  // namespace ASL
