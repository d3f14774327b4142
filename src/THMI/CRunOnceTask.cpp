/*
 * Runs a derived class's `run` once on its own OS thread, which gets the task as a raw pointer.
 * The constructor makes the thread, `start` sets it going, and a reference count decides when the
 * task is deleted.
 */
#include "THMI/CRunOnceTask.h"

#include "OSSI/IOSServiceMGR.h"
#include "THMI/IThreadMGR.h"
#include "TCSI/Assert.h"

#include <atomic>

namespace THMI {

CRunOnceTask::CRunOnceTask(const char* name) : m_name(name != nullptr ? name : "")
{
    std::uint32_t stackSize = 0;
    std::int32_t osPriority = 0;
    IThreadMGR* manager = IThreadMGR::findInstance();
    const bool configured = manager != nullptr && manager->findThreadSettings(m_name.c_str(), stackSize, osPriority);
    m_thread = OMOSFactory::instance()->createOMOSThread(&CRunOnceTask::threadEntry, this, m_name.c_str(),
                                                         configured ? stackSize : 0);
    // Without a manager or an entry under the name, the thread keeps the priority it was made
    // with.
    if (configured && m_thread != nullptr) {
        m_thread->setPriority(osPriority);
    }
}

CRunOnceTask::~CRunOnceTask()
{
    delete m_thread;
}

void CRunOnceTask::start()
{
    if (VXK_CHECK(m_thread != nullptr, "CRunOnceTask", 52)) {
        m_thread->start();
    }
}

void CRunOnceTask::waitForEnd()
{
    if (!VXK_CHECK(!m_waited, "CRunOnceTask", 64)) {
        return;
    }
    m_waited = true;
    if (m_thread != nullptr) {
        m_thread->waitForEnd();
    }
}

// The count starts at 0, so a creator has to call this before its first `release`.
void CRunOnceTask::addRef()
{
    OSSI::increment16(m_count);
}

void CRunOnceTask::release()
{
    // The task's thread and its creator may let go at the same time: the
    // count is only ever read as the atomic it is changed as.
    if (!VXK_CHECK(std::atomic_ref<std::uint16_t>(m_count).load() != 0, "CRunOnceTask", 84)) {
        return;
    }
    // The decrement's own result decides, so of two threads letting go together just one sees 0
    // and deletes.
    if (OSSI::decrement16(m_count) == 0) {
        delete this;
    }
}

void CRunOnceTask::threadEntry(void* self)
{
    static_cast<CRunOnceTask*>(self)->run();
}

}  // namespace THMI
