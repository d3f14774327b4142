/*
 * Implements each lock as a linked queue of items whose head is the holder, so there is no
 * separate owner to keep in step. A request to an empty queue, or a release by the head, posts the
 * grant event to the new head, whose own thread then tells the command. The queue runs through a
 * field of the items and owns none of them.
 */
#include "CMDI/CCmdLockManager.h"

#include "CMDI/CMDIEvents.h"
#include "TCSI/Assert.h"

#include <map>
#include <memory>
#include <mutex>

namespace CMDI {

namespace {

struct SLockTable {
    std::mutex lock;
    std::map<std::int32_t, std::unique_ptr<CCmdLockManager::CLock>> locks;
};

SLockTable& lockTable()
{
    static SLockTable table;
    return table;
}

}  // namespace

CCmdLockManager::CCmdLockItem::CCmdLockItem(CCmdLock& command, OMThread* thread)
    : OMReactive(thread), m_command(command), m_idle(getRootState(), command)
{
    getRootState().setDefault(m_idle);
    VXK_CHECK(startBehavior(), "CCmdLockManager", 30);
}

bool CCmdLockManager::CCmdLockItem::grant()
{
    return gen(new evCMDILock());
}

void CCmdLockManager::CLock::request(CCmdLockItem& item)
{
    BTI::CMutexGuard guard(m_mutex);
    item.m_next = nullptr;
    if (m_head == nullptr) {
        m_head = &item;
        VXK_CHECK(item.grant(), "CCmdLockManager", 48);
        return;
    }
    CCmdLockItem* last = m_head;
    // Joining at the tail keeps the request order: with A holding and B waiting, C is linked
    // behind B.
    while (last->m_next != nullptr) {
        last = last->m_next;
    }
    last->m_next = &item;
}

void CCmdLockManager::CLock::release(CCmdLockItem& item)
{
    BTI::CMutexGuard guard(m_mutex);
    if (m_head == &item) {
        // When A leaves the queue A, B, C, B becomes the head and is the only one granted.
        m_head = item.m_next;
        if (m_head != nullptr) {
            VXK_CHECK(m_head->grant(), "CCmdLockManager", 48);
        }
    } else {
        // A waiter leaves without any grant, since the head stays the same: taking B out of A, B,
        // C gives A, C.
        for (CCmdLockItem* previous = m_head; previous != nullptr; previous = previous->m_next) {
            if (previous->m_next == &item) {
                previous->m_next = item.m_next;
                break;
            }
        }
    }
    item.m_next = nullptr;
}

bool CCmdLockManager::CLock::isHeldBy(const CCmdLockItem& item)
{
    BTI::CMutexGuard guard(m_mutex);
    return m_head == &item;
}

bool CCmdLockManager::CLock::isFree()
{
    BTI::CMutexGuard guard(m_mutex);
    return m_head == nullptr;
}

CCmdLockManager::CLock& CCmdLockManager::getLock(std::int32_t id)
{
    SLockTable& table = lockTable();
    std::lock_guard<std::mutex> guard(table.lock);
    // A new id yields a null pointer, filled under the same guard. Entries are never erased, so
    // the returned reference stays valid after the guard ends.
    std::unique_ptr<CLock>& lock = table.locks[id];
    if (lock == nullptr) {
        lock = std::make_unique<CLock>();
    }
    return *lock;
}

}  // namespace CMDI
