// The states of the reference-point calibration: waiting for the calibration sub mode, inside it (detect the hoop, a violated condition, move to the hoop centre) and leaving it.
#pragma once

#include "oxf/OMOwnedState.h"

namespace UICStp {

class CUICStpModelCalibrateReferencePoint;

using CUICStpModelCalibrateReferencePoint_State = OMOwnedState<CUICStpModelCalibrateReferencePoint>;

// Initial: step 0. Enter mode: into the calibration.
class CUICStpModelCalibrateReferencePoint_WaitOnMode : public CUICStpModelCalibrateReferencePoint_State {
public:
    CUICStpModelCalibrateReferencePoint_WaitOnMode(CUICStpModelCalibrateReferencePoint& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// The calibration: listens to the hoop and the conditions while active.
// Exit mode (in any sub-state): leaves.
class CUICStpModelCalibrateReferencePoint_InMode : public CUICStpModelCalibrateReferencePoint_State {
public:
    CUICStpModelCalibrateReferencePoint_InMode(CUICStpModelCalibrateReferencePoint& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

// Initial sub-state: asks the embroidery module to detect the hoop.
class CUICStpModelCalibrateReferencePoint_DetectHoop : public CUICStpModelCalibrateReferencePoint_State {
public:
    CUICStpModelCalibrateReferencePoint_DetectHoop(CUICStpModelCalibrateReferencePoint& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// Parked until the next hoop status.
class CUICStpModelCalibrateReferencePoint_ConditionViolated : public CUICStpModelCalibrateReferencePoint_State {
public:
    CUICStpModelCalibrateReferencePoint_ConditionViolated(CUICStpModelCalibrateReferencePoint& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Moves the hoop to its centre: step 1.
class CUICStpModelCalibrateReferencePoint_MoveToHoopCentre : public CUICStpModelCalibrateReferencePoint_State {
public:
    CUICStpModelCalibrateReferencePoint_MoveToHoopCentre(CUICStpModelCalibrateReferencePoint& owner, OMState& parent);
    void enter() override;
};

// Transient: step 2, then back to waiting.
class CUICStpModelCalibrateReferencePoint_ExitMode : public CUICStpModelCalibrateReferencePoint_State {
public:
    CUICStpModelCalibrateReferencePoint_ExitMode(CUICStpModelCalibrateReferencePoint& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

}  // namespace UICStp
