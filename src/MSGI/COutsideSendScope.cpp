/*
 * Decides for each send of a thread whether its innermost open scope lets the message go. Scopes
 * and pauses save the thread's current pointer and put it back when they end, so they must end in
 * reverse order on the thread that made them.
 */
#include "MSGI/COutsideSendScope.h"

#include "MSGI/CSentMessages.h"
#include "MSGI/IMessage.h"
#include "MSGI/IMsgChannel.h"
#include "MMU/ClassPoolRegistry.h"
#include "TCSI/COutsideDoor.h"

namespace MSGI {

namespace {

thread_local COutsideSendScope* t_current = nullptr;

}  // namespace

COutsideSendScope::COutsideSendScope(TCSI::COutsideDoor& door, std::atomic<bool>* refused, CSentMessages* sent)
    : m_outer(t_current), m_door(door), m_refusedFlag(refused), m_sent(sent)
{
    t_current = this;
}

COutsideSendScope::~COutsideSendScope()
{
    t_current = m_outer;
}

bool COutsideSendScope::admitSend(const IMessage& message, IMsgChannel& channel, IMsgReceiver* target)
{
    COutsideSendScope* const scope = t_current;
    if (scope == nullptr) {
        return true;
    }
    if (scope->admits(message, channel, target)) {
        // Kept at admission, before delivery, so that a withdrawal can reach the message once it
        // is queued.
        if (scope->m_sent != nullptr) {
            scope->m_sent->keep(message);
        }
        return true;
    }
    ++scope->m_refusedCount;
    if (scope->m_refusedFlag != nullptr) {
        scope->m_refusedFlag->store(true);
    }
    return false;
}

bool COutsideSendScope::admits(const IMessage& message, IMsgChannel& channel, IMsgReceiver* target)
{
    // Message classes name their pools after themselves. A message made on
    // the heap (by the factory, or larger than its pool's blocks) took no block.
    const MMU::CUntypedMemPool* pool = message.isPooled() ? MMU::findClassPool(message.getClassName()) : nullptr;
    // The cast to void yields the start of the complete object, whichever base the reference
    // names, for the pool to look up.
    if (pool != nullptr && pool->indexOf(dynamic_cast<const void*>(&message)) != MMU::CUntypedMemPool::kNoIndex &&
        !m_door.admit(*pool, 0)) {
        return false;
    }
    // One queue without room refuses the message for all receivers.
    for (const OMThread* thread : channel.getQueueThreads(target)) {
        if (!m_door.admitQueue(*thread)) {
            return false;
        }
    }
    return true;
}

COutsideSendScope::CPause::CPause() : m_paused(t_current)
{
    t_current = nullptr;
}

COutsideSendScope::CPause::~CPause()
{
    t_current = m_paused;
}

}  // namespace MSGI
