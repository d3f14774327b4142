// The holder of the window thread "WinThread", on which the user-interface managers run.
#pragma once

#include "THMI/IWinThread.h"

#include <mutex>

namespace UUII {

// The thread (`CUUIWinThread`) is made on first use. The holder object stays
// for the whole run; at shut-down only its thread is stopped.
class CUUIWinThreadHolder : public THMI::IWinThread {
public:
    CUUIWinThreadHolder() = default;

    // The window thread, or null once `stop` was called.
    OMThread* getThread() override;
    // The first call ends the thread's behaviour and stops the thread; later
    // calls do nothing.
    void stop() override;

private:
    std::mutex m_mutex;
    bool m_stopped{false};
};

}  // namespace UUII
