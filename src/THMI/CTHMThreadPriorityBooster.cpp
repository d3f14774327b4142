/*
 * Looks up a framework thread in the thread manager by its OS id and records the manager's own
 * pointer and configured priority. Each early return leaves a null thread and priority 0.
 */
#include "THMI/CTHMThreadPriorityBooster.h"

#include "THMI/IThreadMGR.h"
#include "TCSI/Assert.h"
#include "oxf/OMThread.h"

namespace THMI {

CTHMThreadPriorityBooster::CTHMThreadPriorityBooster(OMThread* thread)
{
    if (!VXK_CHECK(thread != nullptr, "CTHMThreadPriorityBooster", 67)) {
        return;
    }
    IThreadMGR* manager = IThreadMGR::getInstance();
    if (manager == nullptr) {
        return;
    }
    const OMOSThreadId id = thread->getOsThreadId();
    m_thread = manager->getThread(id);
    if (!VXK_CHECK(m_thread != nullptr, "CTHMThreadPriorityBooster", 70)) {
        return;
    }
    m_osPriority = manager->getThreadPriority(id);
}

}  // namespace THMI
