// The states of the measurement stop command.
#pragma once

#include "oxf/OMOwnedState.h"

namespace ASL {

class CStopMeasurement;

// ROOT: working (initial), terminationPrepared

class CStopMeasurement_working final : public OMOwnedState<CStopMeasurement> {
public:
    CStopMeasurement_working(CStopMeasurement& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CStopMeasurement_terminationPrepared final : public OMState {
public:
    explicit CStopMeasurement_terminationPrepared(OMState& parent) : OMState(parent, "terminationPrepared") {}
    bool handle(const OMEvent& /*event*/) override { return true; }
};

}  // namespace ASL
