// The process-wide numbered locks of the lock command: first-come first-served queues whose head holds the lock.
#pragma once

#include "CMDI/CCmdLockItemStates.h"
#include "BTI/CMutex.h"
#include "oxf/OMReactive.h"

#include <cstdint>

class OMThread;

namespace CMDI {

class CCmdLock;

class CCmdLockManager {
public:
    // One waiter of a lock, bound to its command's session thread: the grant
    // reaches the command there as the event `evCMDILock`, never on the
    // releasing thread.
    class CCmdLockItem : public OMReactive {
    public:
        CCmdLockItem(CCmdLock& command, OMThread* thread);

        CCmdLock& getCommand() const { return m_command; }
        // Queues the grant event; false when the thread's queue refused it.
        bool grant();

    protected:
        const char* getReactiveName() const override { return "CCmdLockItem"; }

    private:
        friend class CCmdLockManager;

        CCmdLockItem* m_next{nullptr};
        CCmdLock& m_command;
        CCmdLockItem_Idle m_idle;
    };

    // A lock: its queue, changed only under its own mutex.
    class CLock {
    public:
        // The item joins the end of the queue; at the head it is granted at once.
        void request(CCmdLockItem& item);
        // The holder passes the lock to the next item (which is granted); a
        // waiting item leaves the queue; an item not queued changes nothing.
        void release(CCmdLockItem& item);
        bool isHeldBy(const CCmdLockItem& item);
        bool isFree();

    private:
        BTI::CMutex m_mutex;
        CCmdLockItem* m_head{nullptr};
    };

    CCmdLockManager() = delete;

    // The lock of `id`, made on first use; locks live for the whole run. The
    // table is guarded, so sessions may look up the same new id at once.
    static CLock& getLock(std::int32_t id);
};

}  // namespace CMDI
