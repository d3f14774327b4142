// Event ids of the stitch regulator's reactive objects.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace ASLI {

// Gives each event of the stitch regulator's objects a fixed number, in one unbroken run from 8201
// to 8242. The underlying type is the framework's own id type, so an enumerator can be passed as
// an event id without a cast. Two events with the same number could not be told apart by id.
enum ASLEventId : OMEventId {
    evASLStartSewingId = 8201,
    evASLStopSewingId = 8202,
    evASLOnStreamReceivedId = 8203,
    evASLOnStreamSentId = 8204,
    evASLReadId = 8205,
    evASLWriteId = 8206,
    evASLOnCommandExecutedId = 8207,
    evASLExecuteCommandId = 8208,
    evASLAddToCmdListId = 8209,
    evASLDoPrepareTerminateId = 8210,
    evASLCommandDoneId = 8211,
    evASLCommandFailedId = 8212,
    evASLModeIsId = 8213,
    evASLCommandTimeoutId = 8214,
    evASLApplicationStartedId = 8215,
    evASLOnRunToPositionDoneId = 8216,
    evASLFabricNotMovedId = 8217,
    evASLTestZrgSensorId = 8218,
    evASLDoPrepareModeChangeId = 8219,
    evASLResolutionIsId = 8220,
    evASLxyDataIsId = 8221,
    evASLDoStopTestZrgSensorId = 8222,
    evASLOnCommandTimeoutId = 8223,
    evASLOnCommandFailedId = 8224,
    evASLLedIsOnId = 8225,
    evASLDownloadIsNecessaryId = 8226,
    evASLDoStartId = 8227,
    evASLdoStartDownloadId = 8228,
    evASLStartZRGTestId = 8229,
    evASLDoEnterStitchRegulatorModeId = 8230,
    evASLMainDriveBlockedId = 8231,
    evASLStreamErrorOccurredId = 8232,
    evASLResetUartDeviceId = 8233,
    evASLGetModeId = 8234,
    evASLSetSecuringStitchesId = 8235,
    evASLTimeElapsedId = 8236,
    evASLOnCommandCancelledId = 8237,
    evASLCheckResultId = 8238,
    evASLDownloadFailedId = 8239,
    evASLSystemModeChangedId = 8240,
    evASLDoCalibrateId = 8241,
    evASLDoStopId = 8242,
};

// Only the first and last id are passed in, which covers the rest while the enum stays in
// ascending order. An id added after evASLDoStopId must replace it here.
static_assert(BTI::kASLEventIds.holds(evASLStartSewingId, evASLDoStopId),
              "the ids leave the block of the event-id table");

}  // namespace ASLI
