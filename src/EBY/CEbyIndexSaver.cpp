/*
 * Hands stitch indexes to a worker thread through one slot, `m_pending`, which a newer index
 * overwrites. `requestWrite` fills the slot and queues a wake-up event unless one is waiting
 * already; the worker's state then empties the slot through `writePendingNow`. `m_lock` guards the
 * slot and the flags for moments only, `m_writeLock` is held for a whole write, and where both are
 * held `m_writeLock` is taken first.
 */
#include "EBY/CEbyIndexSaver.h"

#include "oxf/OMThread.h"

#include <utility>

namespace EBY {

namespace {

constexpr const char* kThreadName = "EBYIndex";
// The embroidery manager's priority.
constexpr int kPriority = 13;
constexpr std::size_t kQueueSize = 4;

class CEvSaveIndex final : public OMEvent {
public:
    CEvSaveIndex() : OMEvent(evEBYSaveIndexId) {}
    const char* getClassName() const override { return "evEBYSaveIndex"; }
};

}  // namespace

// One state: every wake-up writes the waiting request.
class CEbyIndexSaver::CWorker final : public OMReactive {
public:
    CWorker(CEbyIndexSaver& saver, OMThread* thread) : OMReactive(thread), m_waiting(getRootState(), saver)
    {
        getRootState().setDefault(m_waiting);
        startBehavior();
    }
    // Runs before the member `m_waiting` is destroyed, so dispatching stops while the state still
    // exists.
    ~CWorker() override { stopDispatching(); }

    const char* getReactiveName() const override { return "CEbyIndexSaver"; }

private:
    class CWaiting final : public OMState {
    public:
        CWaiting(OMState& parent, CEbyIndexSaver& saver) : OMState(parent, "waiting"), m_saver(saver) {}
        bool handle(const OMEvent& event) override
        {
            if (event.getId() != evEBYSaveIndexId) {
                return OMState::handle(event);
            }
            m_saver.writePending();
            return true;
        }

    private:
        CEbyIndexSaver& m_saver;
    };

    CWaiting m_waiting;
};

CEbyIndexSaver::CEbyIndexSaver(Writer writer)
    : m_writer(std::move(writer)), m_thread(std::make_unique<OMThread>(kThreadName, kPriority, 0, kQueueSize))
{
    m_worker = std::make_unique<CWorker>(*this, m_thread.get());
}

CEbyIndexSaver::~CEbyIndexSaver()
{
    // The worker holds the thread's raw pointer and goes first.
    m_worker.reset();
    m_thread.reset();
}

void CEbyIndexSaver::requestWrite(std::int32_t index)
{
    bool wake = false;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_pending = index;
        // Requests 10, 11 and 12 made before the worker wakes queue one event, and only 12 is
        // written.
        wake = !m_wakeQueued;
        m_wakeQueued = true;
    }
    if (wake && !m_worker->gen(new CEvSaveIndex)) {
        // A full queue: the next request tries again.
        const std::lock_guard<std::mutex> guard(m_lock);
        m_wakeQueued = false;
    }
}

void CEbyIndexSaver::writeNow(std::int32_t index)
{
    // Dropped before the write under way ends, so that the saver takes it no more.
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_pending.reset();
    }
    const std::lock_guard<std::mutex> writing(m_writeLock);
    {
        // A request that came in while this call waited for `m_writeLock` is dropped too, or the
        // worker would write it over `index`.
        const std::lock_guard<std::mutex> guard(m_lock);
        m_pending.reset();
    }
    m_writer(index);
    m_idle.notify_all();
}

void CEbyIndexSaver::writePending()
{
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        // Cleared before the slot is emptied: a request arriving in between queues another
        // wake-up, which at worst finds nothing. Cleared afterwards, such a request could stay in
        // the slot without a wake-up.
        m_wakeQueued = false;
    }
    writePendingNow();
}

void CEbyIndexSaver::writePendingNow()
{
    const std::lock_guard<std::mutex> writing(m_writeLock);
    std::optional<std::int32_t> index;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        index = std::exchange(m_pending, std::nullopt);
        // Set under the same lock that empties the slot, so `waitUntilWritten` cannot see both as
        // clear before the write has run.
        m_writing = index.has_value();
    }
    if (index.has_value()) {
        m_writer(*index);
    }
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_writing = false;
    }
    m_idle.notify_all();
}

void CEbyIndexSaver::waitUntilWritten()
{
    std::unique_lock<std::mutex> guard(m_lock);
    m_idle.wait(guard, [this] { return !m_pending.has_value() && !m_writing; });
}

}  // namespace EBY
