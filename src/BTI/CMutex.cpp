#include "BTI/CMutex.h"

#include "OSSI/IOSServiceMGR.h"

#include "oxf/OMOSFactory.h"

namespace BTI {

CMutex::CMutex() : m_mutex(OMOSFactory::instance()->createOMOSMutex())
{
}

CMutex::~CMutex()
{
    delete m_mutex;
}

void CMutex::lock()
{
    if (m_mutex != nullptr) {
        m_mutex->lock();
    }
}

void CMutex::unlock()
{
    if (m_mutex != nullptr) {
        m_mutex->unlock();
    }
}

CMutexGuard::CMutexGuard(CMutex& mutex) : m_mutex(mutex)
{
    auto hook = OSSI::getLockHook();
    if (hook != nullptr && hook(*this)) {
        return;
    }
    m_mutex.lock();
    m_lockedHere = true;
}

CMutexGuard::~CMutexGuard()
{
    if (m_lockedHere) {
        m_mutex.unlock();
        return;
    }
    auto hook = OSSI::getLockHook();
    if (hook != nullptr) {
        hook(*this);
    }
}

}  // namespace BTI
