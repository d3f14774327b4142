// Event ids of the serial protocol: its own block, and the triggered operations inside a protocol context.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace SPDI {

enum SPDEventId : OMEventId {
    evSPDSendId = 801,
    evSPDCommunicationChannelConnectedId = 802,
    evSPDCommunicationChannelDisconnectedId = 803,
    evSPDCommunicationChannelReceivedId = 804,
    evSPDCommunicationChannelSentId = 805,
    evSPDCommunicationChannelTransmissionErrorId = 806,
};

static_assert(BTI::kSPDEventIds.holds(evSPDSendId, evSPDCommunicationChannelTransmissionErrorId),
              "the ids leave the block of the event-id table");

// A context hands these to its receiver and sender at once, as triggered
// operations, while it takes the events above.
enum SPDTriggerId : OMEventId {
    onCommunicationChannelConnectedId = OMFirstTriggeredOperationId,
    onCommunicationChannelDisconnectedId = OMFirstTriggeredOperationId + 1,
    // The receiver's received and the sender's sent share the id.
    onCommunicationChannelReceivedId = OMFirstTriggeredOperationId + 2,
    onCommunicationChannelSentId = OMFirstTriggeredOperationId + 2,
};

static_assert(onCommunicationChannelConnectedId == 31000 && onCommunicationChannelSentId == 31002,
              "SPD triggered operations are 31000 to 31002");

}  // namespace SPDI
