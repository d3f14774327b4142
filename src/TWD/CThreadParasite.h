// The watchdog's parasite on one supervised thread: a periodic timer there that arrives late when the thread was blocked.
#pragma once

#include "TWD/CThreadParasiteStates.h"
#include "MSGI/CMsgTimer.h"
#include "oxf/OMReactive.h"

#include <atomic>
#include <cstdint>

class OMThread;

namespace TWD {

// The timer runs every half deadline on the supervised thread; an expiry
// handled more than a deadline after it was posted clears the alive flag.
class CThreadParasite : public OMReactive, public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    // Made on a framework thread other than `thread` (the owner's); binds
    // itself and its timer to `thread`.
    CThreadParasite(OMThread* thread, std::uint32_t deadlineMs);
    ~CThreadParasite() override;

    // The real alive flag: false once the thread missed its deadline, until
    // `resetAlive`.
    bool isAlive() const { return m_alive.load(); }
    void resetAlive() { m_alive.store(true); }
    OMThread* getSupervisedThread() const { return m_thread; }

    void onTimer(const MSGI::CMsgTimer& message) override;
    const char* getClassName() const override { return "CThreadParasite"; }

protected:
    const char* getReactiveName() const override { return "CThreadParasite"; }

private:
    std::uint32_t m_deadlineMs{0};
    OMThread* m_thread{nullptr};
    std::atomic<bool> m_alive{true};
    CThreadParasite_Stopped m_stopped;
    CThreadParasite_Working m_working;
};

}  // namespace TWD
