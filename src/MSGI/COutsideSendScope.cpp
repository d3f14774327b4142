#include "MSGI/COutsideSendScope.h"

#include "MSGI/IMessage.h"
#include "MMU/ClassPoolRegistry.h"
#include "TCSI/COutsideDoor.h"

namespace MSGI {

namespace {

thread_local COutsideSendScope* t_current = nullptr;

}  // namespace

COutsideSendScope::COutsideSendScope(TCSI::COutsideDoor& door, std::atomic<bool>* refused)
    : m_outer(t_current), m_door(door), m_refusedFlag(refused)
{
    t_current = this;
}

COutsideSendScope::~COutsideSendScope()
{
    t_current = m_outer;
}

bool COutsideSendScope::admitSend(const IMessage& message)
{
    COutsideSendScope* const scope = t_current;
    if (scope == nullptr || !message.isPooled()) {
        return true;
    }
    // Message classes name their pools after themselves. A class larger
    // than its pool's blocks came from the heap and took no block.
    const MMU::CUntypedMemPool* pool = MMU::findClassPool(message.getClassName());
    if (pool == nullptr || pool->indexOf(dynamic_cast<const void*>(&message)) == MMU::CUntypedMemPool::kNoIndex) {
        return true;
    }
    if (scope->m_door.admit(*pool, 0)) {
        return true;
    }
    ++scope->m_refusedCount;
    if (scope->m_refusedFlag != nullptr) {
        scope->m_refusedFlag->store(true);
    }
    return false;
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
