#include "UUII/CUUIWinThreadHolder.h"

#include "oxf/OMThread.h"

namespace UUII {

OMThread* CUUIWinThreadHolder::getThread()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopped) {
        return nullptr;
    }
    if (m_thread == nullptr) {
        OMThreadOptions options;
        options.freedByFramework = true;
        m_thread = new OMThread(kThreadName, 0, kStackSize, kEventQueueSize, options);
    }
    return m_thread;
}

void CUUIWinThreadHolder::stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopped) {
        return;
    }
    m_stopped = true;
    // The thread object stays: the window thread's reactive objects still
    // point at it; the framework deletes it when it ends.
    if (m_thread != nullptr) {
        m_thread->stop();
    }
}

}  // namespace UUII
