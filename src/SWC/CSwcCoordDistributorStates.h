// The states of the coordinate distributor: working, sewing, and inside it active (the phases are processed) or silent (no axis moves).
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"

namespace SWC {

class CSwcCoordDistributor;

enum ECoordDistributorOperation : OMEventId {
    toEnterSilentMode_CSwcCoordDistributor_Event = OMFirstTriggeredOperationId,
    toExitSilentMode_CSwcCoordDistributor_Event,
    toNotifyEnterAbsoluteCoordsWindow_CSwcCoordDistributor_Event,
    toNotifyEnterRelativeCoordsWindow_CSwcCoordDistributor_Event,
    toSWCStartCurrentCombination_CSwcCoordDistributor_Event,
};
static_assert(toSWCStartCurrentCombination_CSwcCoordDistributor_Event == 31004);

// The event of a triggered operation, named after the operation.
class CSwcCoordDistributorTrigger final : public OMEvent {
public:
    CSwcCoordDistributorTrigger(OMEventId id, const char* name) : OMEvent(id), m_name(name) {}
    const char* getClassName() const override { return m_name; }

private:
    const char* m_name;
};

using CSwcCoordDistributor_State = OMOwnedState<CSwcCoordDistributor>;

class CSwcCoordDistributor_working : public CSwcCoordDistributor_State {
public:
    CSwcCoordDistributor_working(CSwcCoordDistributor& owner, OMState& parent);
};

// Starts the current combination and takes the queued stitch updates and tie-up releases.
class CSwcCoordDistributor_sewing : public CSwcCoordDistributor_State {
public:
    CSwcCoordDistributor_sewing(CSwcCoordDistributor& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Each phase of the clock's window leaves and enters the state again.
class CSwcCoordDistributor_active : public CSwcCoordDistributor_State {
public:
    CSwcCoordDistributor_active(CSwcCoordDistributor& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CSwcCoordDistributor_silent : public CSwcCoordDistributor_State {
public:
    CSwcCoordDistributor_silent(CSwcCoordDistributor& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace SWC
