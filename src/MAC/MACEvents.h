// The events of the machine controller's reactive objects.
#pragma once

#include "MACI/MACEventIds.h"
#include "MMU/PlainEvent.h"
#include "MMU/PooledClass.h"
#include "SYMI/SYMEventIds.h"
#include "oxf/OMEvent.h"

#include <cstdint>

namespace MAC {

MMU_PLAIN_EVENT(evMACEnterPreviousMode, MACI::evMACEnterPreviousModeId, 8);
MMU_PLAIN_EVENT(evMACSystemManagerDone, MACI::evMACSystemManagerDoneId, 8);
MMU_PLAIN_EVENT(evMACEnterInitialMode, MACI::evMACEnterInitialModeId, 8);
MMU_PLAIN_EVENT(evMACRestrictionSet, MACI::evMACRestrictionSetId, 8);
MMU_PLAIN_EVENT(evMACRestrictionNotSet, MACI::evMACRestrictionNotSetId, 8);
MMU_PLAIN_EVENT(evMACEnterPreviousRunMode, MACI::evMACEnterPreviousRunModeId, 8);
// The termination request the mode controller takes (the system manager's id).
MMU_PLAIN_EVENT(evSYMTerminate, SYMI::evSYMTerminateId, 8);

// A pair of run mode and sub-mode: a request, or the first mode.
class evMACModePair : public OMEvent {
public:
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
    MMU_POOLED_CLASS();
    evMACEnterRunMode(std::int32_t runMode, std::int32_t subMode)
        : evMACModePair(MACI::evMACEnterRunModeId, runMode, subMode)
    {
    }
    const char* getClassName() const override { return "evMACEnterRunMode"; }
};

class evMACEnterInitialRunMode final : public evMACModePair {
public:
    MMU_POOLED_CLASS();
    evMACEnterInitialRunMode(std::int32_t runMode, std::int32_t subMode)
        : evMACModePair(MACI::evMACEnterInitialRunModeId, runMode, subMode)
    {
    }
    const char* getClassName() const override { return "evMACEnterInitialRunMode"; }
};

}  // namespace MAC
