// Event ids of the sewing controller and of the sewing motion's reactive objects it serves.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace SWCI {

// 3212 to 3215 are carried by no event.
enum SWCEventId : OMEventId {
    // Each value is written out, so adding or removing an entry does not renumber the others.
    evSWCStartFadingId = 3201,
    evSWCCancelFadingId = 3202,
    evSWCStopPreselectedId = 3203,
    evSWCStopTopId = 3204,
    evSWCStopBottomId = 3205,
    evSWCEnterSewingModeId = 3206,
    evSWCPrepareTerminateId = 3207,
    evSWCStopPositionReachedId = 3208,
    evSWCEnterZRGSewingModeId = 3209,
    evSWCEnterFreeHandSewingId = 3210,
    evSwcStitchSnapshotPendingId = 3211,
    evSwcExitRecordableSegmentId = 3216,
    evSwcEnterRecordableSegmentId = 3217,
    evSWCDisableSnapshotId = 3218,
    evSWCEnableSnapshotId = 3219,
    evSWCTerminateId = 3220,
    evSwcStartFunctionChainSecuringId = 3221,
    evSwcCancelFunctionChainSecuringId = 3222,
    evSwcFunctionChainSecuringSWCPartFinishedId = 3223,
    evSwcFunctionChainStopPositionReachedId = 3224,
    evSwcFunctionChainMachineStoppedId = 3225,
    evSWCEnterServiceBalanceAdjustmentModeId = 3226,
    evSWCPrimeFunctionChainId = 3227,
    evSWCEnterEmbroideryModeId = 3228,
    evSwcReCalculateMaxDifferenceCoordsId = 3229,
    evSwcEnterAbsoluteCoordsActiveId = 3230,
    evSwcReleaseRewindId = 3231,
    evSwcWaitForLmsPresserFootIsPossibleId = 3232,
    evSwcLmsPresserFootIsPossibleSignaledId = 3233,
    evSwcCancelFunctionChainFootControllerBackKickId = 3234,
    evSwcValueFromLMSReceivedId = 3235,
    evSwcFunctionChainFootControllerBackKickMachineStoppedId = 3236,
    // The start of this chain has a higher id than its cancel (3234), so numeric order must not be
    // read as the order of events.
    evSwcStartFunctionChainFootControllerBackKickId = 3237,
    evSwcFunctionChainFootControllerBackKickSWCPartFinishedId = 3238,
    evSwcFunctionChainFootControllerBackKickStopPositionReachedId = 3239,
};

// The mode changer's triggered operations.
enum SWCTriggerId : OMEventId {
    // Triggered operations count from the framework's own base, apart from the 3201 to 3239 range;
    // base + 1 has no name here.
    toSWCDoStartId = OMFirstTriggeredOperationId,
    toSWCPrepareModeChangeId = OMFirstTriggeredOperationId + 2,
};

// Only the lowest and the highest event id are passed in, at compile time. An id added above 3239
// or below 3201 must take the place of the matching argument, or it goes unchecked. The trigger
// ids are not part of this check.
static_assert(BTI::kSWCEventIds.holds(evSWCStartFadingId,
                                      evSwcFunctionChainFootControllerBackKickStopPositionReachedId),
              "the ids leave the block of the event-id table");

}  // namespace SWCI
