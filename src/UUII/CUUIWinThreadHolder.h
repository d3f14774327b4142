// The holder of the window thread "WinThread", on which the user-interface managers run.
#pragma once

#include "THMI/IWinThread.h"

#include <cstddef>
#include <mutex>

namespace UUII {

// The thread is made on first use. The holder object stays for the whole
// run; at shut-down only its thread is stopped.
class CUUIWinThreadHolder : public THMI::IWinThread {
public:
    static constexpr const char* kThreadName = "WinThread";
    static constexpr std::size_t kStackSize = 32768;
    static constexpr std::size_t kEventQueueSize = 500;

    CUUIWinThreadHolder() = default;

    // The window thread, or null once `stop` was called.
    OMThread* getThread() override;
    // The first call stops the thread; later calls do nothing.
    void stop() override;

private:
    std::mutex m_mutex;
    bool m_stopped{false};
    OMThread* m_thread{nullptr};
};

}  // namespace UUII
