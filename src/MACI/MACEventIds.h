// Event ids of the machine controller's reactive classes.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace MACI {

enum MACEventId : OMEventId {
    evMACEnterPreviousModeId = 28201,
    evMACSystemManagerDoneId = 28202,
    evMACEnterInitialModeId = 28203,
    evMACRestrictionSetId = 28204,
    evMACEnterRunModeId = 28205,
    evMACDeInitId = 28206,
    evMACEnterPreviousRunModeId = 28207,
    evMACProductionTestId = 28208,
    evMACVirtualFunctionCalledId = 28209,
    evMACEnterInitialRunModeId = 28210,
    evMACMotorStartId = 28211,
    evMACMotorStopId = 28212,
    evMACAutomaticUpdateId = 28213,
    evMACRestrictionNotSetId = 28214,
    evMACPowerDownId = 28215,
};

static_assert(BTI::kMACEventIds.holds(evMACEnterPreviousModeId, evMACPowerDownId),
              "the ids leave the block of the event-id table");

}  // namespace MACI
