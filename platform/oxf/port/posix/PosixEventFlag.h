// The event flag on Linux: an auto-reset flag whose timed waits run on the framework's clock.
#pragma once

#include "oxf/OMOSFactory.h"
#include "oxf/internal/OMWaitQueue.h"

#include <mutex>

class PosixEventFlag : public OMOSEventFlag {
public:
    PosixEventFlag() = default;

    void signal() override;
    void reset() override;
    bool wait(int timeoutMs = -1) override;

private:
    std::mutex m_mutex;
    OMWaitQueue m_waiters;
    bool m_signalled{false};
};
