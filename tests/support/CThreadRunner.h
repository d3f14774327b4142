// Runs posted work on a framework thread, so that a test can make, use and destroy objects on the thread they belong to.
#pragma once

#include "oxf/OMReactive.h"
#include "oxf/OMState.h"

#include <functional>

class OMEvent;
class OMThread;

namespace testsupport {

// Work runs in the order of posting, one item at a time, like any
// event of the thread. Work that blocks in a framework wait (an event flag)
// holds the thread while the framework's clock sees it idle.
class CThreadRunner : public OMReactive {
public:
    // Binds to `thread` (null: the framework's main thread) and takes work at once.
    explicit CThreadRunner(OMThread* thread);

    // False when the thread's queue refused the work.
    bool post(std::function<void()> work);
    // Posts `work` and blocks the caller until it has run; for the real
    // clock only (on the manual clock, post and let the clock settle).
    // False, without waiting, when the queue refused the work.
    bool runAndWait(const std::function<void()>& work);

private:
    class CRunning : public OMState {
    public:
        explicit CRunning(OMState& parent);
        bool handle(const OMEvent& event) override;
    };

    CRunning m_running;
};

}  // namespace testsupport
