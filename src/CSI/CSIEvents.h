// Event ids and the payload-less events of the command-script interpreter and its variable handler.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

#include <cstddef>

class OMReactive;

namespace CSI {

enum CSIEventId : OMEventId {
    evCSIOnStreamErrorId = 30601,
    evCSIOnStreamReceivedId = 30602,
    evCSIOnStreamSentId = 30603,
    evCSIdoPrepareTerminateId = 30604,
    evCSIOnAbortStreamReceivedId = 30605,
    evCSIOnAbortStreamSentId = 30606,
    evCSIOnAbortStreamErrorId = 30607,
};
static_assert(BTI::kCSIEventIds.holds(evCSIOnStreamErrorId, evCSIOnAbortStreamErrorId));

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

template <OMEventId Id> class CCSIEvent : public OMEvent {
public:
    CCSIEvent() : OMEvent(Id) {}
    static void* operator new(std::size_t size) { return allocateEvent(Id, size); }
    static void operator delete(void* block) noexcept { freeEvent(Id, block); }
    const char* getClassName() const override { return getEventClassName(Id); }
};

using evCSIOnStreamError = CCSIEvent<evCSIOnStreamErrorId>;
using evCSIOnStreamReceived = CCSIEvent<evCSIOnStreamReceivedId>;
using evCSIOnStreamSent = CCSIEvent<evCSIOnStreamSentId>;
using evCSIdoPrepareTerminate = CCSIEvent<evCSIdoPrepareTerminateId>;
using evCSIOnAbortStreamReceived = CCSIEvent<evCSIOnAbortStreamReceivedId>;
using evCSIOnAbortStreamSent = CCSIEvent<evCSIOnAbortStreamSentId>;
using evCSIOnAbortStreamError = CCSIEvent<evCSIOnAbortStreamErrorId>;

}  // namespace CSI
