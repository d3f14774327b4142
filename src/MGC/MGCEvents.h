// Event ids and the payload-less events of the message forwarder's receiver (channel 5) and sender (channel 6).
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

#include <cstddef>

class OMReactive;

namespace MGC {

enum MGCEventId : OMEventId {
    evMGCReceiverSerialProtokollConnectionFailedId = 29001,
    evMGCReceiverSerialProtokollReceivedId = 29002,
    evMGCReceiverSerialProtokollSentId = 29003,
    evMGCSenderSerialProtokollConnectionFailedId = 29004,
    evMGCSenderSerialProtokollReceivedId = 29005,
    evMGCSenderSerialProtokollSentId = 29006,
    // Copies of subscribed messages wait in the receiver's outbox.
    evMGCReceiverForwardId = 29007,
};
static_assert(BTI::kMGCEventIds.holds(evMGCReceiverSerialProtokollConnectionFailedId, evMGCReceiverForwardId));

// The class names and pools of the events; each event class takes its
// blocks from a pool of its own.
const char* getEventClassName(OMEventId id);
void* allocateEvent(OMEventId id, std::size_t size);
void freeEvent(OMEventId id, void* block) noexcept;

// Posts `event` to `reactive` from a protocol callback. The link drives these
// posts, so a refusal (a full queue) is an Error line, not an assertion: the
// messages stay at the port and the next event reads them all. Answers
// whether the event was queued.
bool post(OMReactive& reactive, OMEvent* event);

template <OMEventId Id> class CMGCEvent : public OMEvent {
public:
    CMGCEvent() : OMEvent(Id) {}
    static void* operator new(std::size_t size) { return allocateEvent(Id, size); }
    static void operator delete(void* block) noexcept { freeEvent(Id, block); }
    const char* getClassName() const override { return getEventClassName(Id); }
};

using evMGCReceiverSerialProtokollConnectionFailed = CMGCEvent<evMGCReceiverSerialProtokollConnectionFailedId>;
using evMGCReceiverSerialProtokollReceived = CMGCEvent<evMGCReceiverSerialProtokollReceivedId>;
using evMGCReceiverSerialProtokollSent = CMGCEvent<evMGCReceiverSerialProtokollSentId>;
using evMGCSenderSerialProtokollConnectionFailed = CMGCEvent<evMGCSenderSerialProtokollConnectionFailedId>;
using evMGCSenderSerialProtokollReceived = CMGCEvent<evMGCSenderSerialProtokollReceivedId>;
using evMGCSenderSerialProtokollSent = CMGCEvent<evMGCSenderSerialProtokollSentId>;
using evMGCReceiverForward = CMGCEvent<evMGCReceiverForwardId>;

}  // namespace MGC
