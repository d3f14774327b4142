// The events of the machine controller's reactive objects.
#pragma once

#include "MACI/MACEventIds.h"
#include "MMU/PlainEvent.h"
#include "MMU/PooledClass.h"
#include "SYMI/CTokenRef.h"
#include "SYMI/SYMEventIds.h"
#include "oxf/OMEvent.h"

#include <cstdint>

namespace MAC {

// Plain events are declared from a class name, an id and a number alone, so no payload is named
// here. A request that has to carry modes gets a class of its own, like those further down.
MMU_PLAIN_EVENT(evMACEnterPreviousMode, MACI::evMACEnterPreviousModeId, 8);
MMU_PLAIN_EVENT(evMACSystemManagerDone, MACI::evMACSystemManagerDoneId, 8);
MMU_PLAIN_EVENT(evMACEnterInitialMode, MACI::evMACEnterInitialModeId, 8);
MMU_PLAIN_EVENT(evMACRestrictionSet, MACI::evMACRestrictionSetId, 8);
MMU_PLAIN_EVENT(evMACRestrictionNotSet, MACI::evMACRestrictionNotSetId, 8);
MMU_PLAIN_EVENT(evMACEnterPreviousRunMode, MACI::evMACEnterPreviousRunModeId, 8);
// The termination request the mode controller takes (the system manager's id).
MMU_PLAIN_EVENT(evMACMotorStart, MACI::evMACMotorStartId, 8);
MMU_PLAIN_EVENT(evMACMotorStop, MACI::evMACMotorStopId, 8);
MMU_PLAIN_EVENT(evMACPowerDown, MACI::evMACPowerDownId, 8);
MMU_PLAIN_EVENT(evMACVirtualFunctionCalled, MACI::evMACVirtualFunctionCalledId, 8);
// Its id comes from SYMI, while the other events in this header take theirs from MACI.
MMU_PLAIN_EVENT(evSYMTerminate, SYMI::evSYMTerminateId, 8);

// A pair of run mode and sub-mode: a request, or the first mode.
class evMACModePair : public OMEvent {
public:
    // The derived class supplies the id. The run mode comes before the sub-mode; both are
    // std::int32_t, so swapped arguments still compile, and evMACPreferredMode below takes the two
    // in the opposite order.
    evMACModePair(OMEventId id, std::int32_t runMode, std::int32_t subMode)
        : OMEvent(id), m_runMode(runMode), m_subMode(subMode)
    {
    }
    std::int32_t getRunMode() const { return m_runMode; }
    std::int32_t getSubMode() const { return m_subMode; }

private:
    std::int32_t m_runMode{0};
    std::int32_t m_subMode{0};
};

class evMACEnterRunMode final : public evMACModePair {
public:
    // This macro and the class's MMU_DEFINE_POOLED_CLASS line in MACEvents.cpp belong together: a
    // new pooled event needs both, and its block count is set there.
    MMU_POOLED_CLASS();
    evMACEnterRunMode(std::int32_t runMode, std::int32_t subMode)
        : evMACModePair(MACI::evMACEnterRunModeId, runMode, subMode)
    {
    }
    const char* getClassName() const override { return "evMACEnterRunMode"; }
};

// Carries the same pair as evMACEnterRunMode under an id of its own, so a receiver can tell the
// two apart by the id.
class evMACEnterInitialRunMode final : public evMACModePair {
public:
    MMU_POOLED_CLASS();
    evMACEnterInitialRunMode(std::int32_t runMode, std::int32_t subMode)
        : evMACModePair(MACI::evMACEnterInitialRunModeId, runMode, subMode)
    {
    }
    const char* getClassName() const override { return "evMACEnterInitialRunMode"; }
};

// The answer of a preferred-mode provider (automatic update, production test).
class evMACPreferredMode : public OMEvent {
public:
    // The sub-mode comes before the run mode, as in automaticUpdateRequested and
    // productionTestRequested of CStartupModeInvestigator, so an answer's arguments can be passed
    // on in the order they arrive.
    evMACPreferredMode(OMEventId id, bool requested, std::int32_t subMode, std::int32_t runMode)
        : OMEvent(id), m_requested(requested), m_subMode(subMode), m_runMode(runMode)
    {
    }
    bool isRequested() const { return m_requested; }
    std::int32_t getSubMode() const { return m_subMode; }
    std::int32_t getRunMode() const { return m_runMode; }

private:
    bool m_requested{false};
    std::int32_t m_subMode{0};
    std::int32_t m_runMode{0};
};

class evMACAutomaticUpdate final : public evMACPreferredMode {
public:
    MMU_POOLED_CLASS();
    evMACAutomaticUpdate(bool requested, std::int32_t subMode, std::int32_t runMode)
        : evMACPreferredMode(MACI::evMACAutomaticUpdateId, requested, subMode, runMode)
    {
    }
    const char* getClassName() const override { return "evMACAutomaticUpdate"; }
};

class evMACProductionTest final : public evMACPreferredMode {
public:
    MMU_POOLED_CLASS();
    evMACProductionTest(bool requested, std::int32_t subMode, std::int32_t runMode)
        : evMACPreferredMode(MACI::evMACProductionTestId, requested, subMode, runMode)
    {
    }
    const char* getClassName() const override { return "evMACProductionTest"; }
};

// De-initialisation; the token reference goes with the event.
class evMACDeInit final : public OMEvent {
public:
    MMU_POOLED_CLASS();
    explicit evMACDeInit(SYMI::CTokenRef token) : OMEvent(MACI::evMACDeInitId), m_token(std::move(token)) {}
    const char* getClassName() const override { return "evMACDeInit"; }

private:
    // No accessor hands it out, so a handler cannot fail the token through this event; the
    // reference is simply held until the event is destroyed.
    SYMI::CTokenRef m_token;
};

}  // namespace MAC
