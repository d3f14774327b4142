/*
 * Carries functions to a framework thread as events. A post wraps the function in an event with a
 * private id and queues it; the one state below the root recognises that id and calls the function
 * during dispatch.
 */
#include "support/CThreadRunner.h"

#include "oxf/OMEvent.h"
#include "oxf/OMOSFactory.h"

#include <memory>
#include <utility>

namespace testsupport {

namespace {

// Below the triggered operations, outside every component's block.
constexpr OMEventId kRunId = 30999;

class CRunEvent : public OMEvent {
public:
    explicit CRunEvent(std::function<void()> work) : OMEvent(kRunId), m_work(std::move(work)) {}
    void run() const { m_work(); }

private:
    std::function<void()> m_work;
};

}  // namespace

CThreadRunner::CThreadRunner(OMThread* thread) : OMReactive(thread), m_running(getRootState())
{
    getRootState().setDefault(m_running);
    startBehavior();
}

bool CThreadRunner::post(std::function<void()> work)
{
    return gen(new CRunEvent(std::move(work)));
}

bool CThreadRunner::runAndWait(const std::function<void()>& work)
{
    std::unique_ptr<OMOSEventFlag> done(OMOSFactory::instance()->createOMOSEventFlag());
    OMOSEventFlag* flag = done.get();
    // Capturing `work` by reference and the flag by raw pointer is valid only because the caller
    // blocks below until the signal. Calling this on the runner's own thread would wait forever,
    // as the event could not be dispatched.
    if (!post([&work, flag] {
            work();
            flag->signal();
        })) {
        return false;
    }
    done->wait();
    return true;
}

CThreadRunner::CRunning::CRunning(OMState& parent) : OMState(parent, "Running")
{
}

bool CThreadRunner::CRunning::handle(const OMEvent& event)
{
    // The id must be checked first, because the static_cast below does not verify the event's
    // type.
    if (event.getId() != kRunId) {
        return OMState::handle(event);
    }
    static_cast<const CRunEvent&>(event).run();
    return true;
}

}  // namespace testsupport
