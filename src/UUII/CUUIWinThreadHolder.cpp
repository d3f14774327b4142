#include "UUII/CUUIWinThreadHolder.h"

#include "UUII/CUUIWinThread.h"

namespace UUII {

OMThread* CUUIWinThreadHolder::getThread()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopped) {
        return nullptr;
    }
    return &CUUIWinThread::instance();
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
    if (CUUIWinThread* thread = CUUIWinThread::find()) {
        thread->terminateThread();
        thread->stop();
    }
}

}  // namespace UUII
