// The watchdog's parasite on one supervised thread: a periodic timer there that arrives late when the thread was blocked.
#pragma once

#include "TWD/CThreadParasiteStates.h"
#include "MSGI/CMsgTimer.h"
#include "oxf/OMReactive.h"

#include <atomic>
#include <cstdint>

class OMThread;

namespace TWD {

// While it watches, the timer runs every half deadline on the supervised
// thread; an expiry handled more than a deadline after it was posted clears
// the alive flag. While it rests (nobody checks it) it has no timer, so its
// thread is not woken for it.
class CThreadParasite : public OMReactive, public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    // Made on a framework thread other than `thread` (the owner's); binds
    // itself and its timer to `thread`. It starts resting.
    CThreadParasite(OMThread* thread, std::uint32_t deadlineMs);
    ~CThreadParasite() override;

    // The real alive flag: false once the thread missed its deadline, until
    // `resetAlive`.
    bool isAlive() const { return m_alive.load(); }
    void resetAlive() { m_alive.store(true); }
    OMThread* getSupervisedThread() const { return m_thread; }
    // Called on the owner's thread: the parasite is to watch its thread (or
    // to rest). The supervised thread takes the request when it is free; a
    // request to watch taken more than a deadline after it was made clears
    // the alive flag, as a late expiry does, so a thread blocked when the
    // checks begin is found too. Requests made before the last one was
    // taken are merged: the last one counts.
    void setWatching(bool watching);

    void onTimer(const MSGI::CMsgTimer& message) override;
    const char* getClassName() const override { return "CThreadParasite"; }

protected:
    const char* getReactiveName() const override { return "CThreadParasite"; }

private:
    friend class CThreadParasite_Resting;
    friend class CThreadParasite_Watching;

    // On the supervised thread: takes the waiting request and answers
    // whether it asks to watch.
    bool takeWatchRequest();
    void beginWatching();
    void endWatching() { stopTimer(); }

    std::uint32_t m_deadlineMs{0};
    OMThread* m_thread{nullptr};
    std::atomic<bool> m_alive{true};
    std::atomic<bool> m_watchWanted{false};
    std::atomic<bool> m_requestWaiting{false};
    // When the last request to watch was made (time stamp of the OS services).
    std::atomic<std::uint64_t> m_watchAskedAt{0};
    CThreadParasite_Stopped m_stopped;
    CThreadParasite_Working m_working;
    CThreadParasite_Resting m_resting;
    CThreadParasite_Watching m_watching;
};

}  // namespace TWD
