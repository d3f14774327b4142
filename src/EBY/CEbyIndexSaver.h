// Writes the stitch index to the EEPROM on a thread of its own, so that the stitch loop never waits for the EEPROM.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"
#include "oxf/OMReactive.h"
#include "oxf/OMState.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class OMThread;

namespace EBY {

enum EEbyEventId : OMEventId {
    evEBYSaveIndexId = 5001,
};
static_assert(BTI::kEBYEventIds.holds(evEBYSaveIndexId, evEBYSaveIndexId),
              "the ids leave the block of the event-id table");

// Requests come from the embroidery manager's thread; the writes run on the
// saver's thread "EBYIndex", one at a time, the latest request first: a
// request that waits is replaced by a newer one. `writeNow` writes on the
// calling thread after the write under way (if any), so that nothing older
// lands after it.
class CEbyIndexSaver {
public:
    using Writer = std::function<void(std::int32_t index)>;

    explicit CEbyIndexSaver(Writer writer);
    ~CEbyIndexSaver();

    CEbyIndexSaver(const CEbyIndexSaver&) = delete;
    CEbyIndexSaver& operator=(const CEbyIndexSaver&) = delete;

    void requestWrite(std::int32_t index);
    void writeNow(std::int32_t index);
    // Writes the waiting request, if any, on the calling thread after the write under way: the saver's thread drops
    // it when the saver goes.
    void writePendingNow();
    // Returns once no request waits and no write runs.
    // Not for a `writeNow` on another thread: its callers return once it is written, and none of them waits here.
    void waitUntilWritten();

private:
    class CWorker;

    // On the saver's thread: the waiting request, if any.
    void writePending();

    Writer m_writer;
    // Held while a write runs.
    std::mutex m_writeLock;
    std::mutex m_lock;
    std::condition_variable m_idle;
    std::optional<std::int32_t> m_pending;
    bool m_writing{false};
    // A wake-up of the saver's thread is queued and has not taken the request yet.
    bool m_wakeQueued{false};
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<CWorker> m_worker;
};

}  // namespace EBY
