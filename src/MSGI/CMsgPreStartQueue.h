// Messages sent before delivery was switched on, kept in sending order.
#pragma once

#include "MSGI/CMsgRef.h"
#include "BTI/CMutex.h"

#include <atomic>
#include <vector>

namespace MSGI {

class IMessage;
class IMsgReceiver;

// One process-wide queue. `start` hands every queued message back to its
// channel, in sending order, and from then on the channels deliver at once.
// The started flag is read without a lock; the queueing decision is made
// again under the queue's mutex, so a message sent while delivery is being
// switched on is never lost.
class CMsgPreStartQueue {
public:
    static CMsgPreStartQueue& getInstance();

    // Keeps `message` (with its target) until `start`; after the start it is
    // sent on its channel at once.
    void enqueue(IMessage& message, IMsgReceiver* target);
    // Delivers the queue and switches delivery on; later calls find the
    // queue empty.
    void start();
    bool isStarted() const { return m_started.load(std::memory_order_acquire); }
    // Back to the state at program start (queueing, not started), dropping
    // what is queued; for tests that run several systems in one process.
    void reset();

    std::size_t getQueuedCount();

private:
    struct SEntry {
        CMsgRef message;
        IMsgReceiver* target{nullptr};
    };

    CMsgPreStartQueue() = default;
    // A queued target gets the message only while it is still registered.
    static void sendQueued(const SEntry& entry);

    BTI::CMutex m_mutex;
    bool m_queueing{true};
    std::vector<SEntry> m_entries;
    std::atomic<bool> m_started{false};
};

}  // namespace MSGI
