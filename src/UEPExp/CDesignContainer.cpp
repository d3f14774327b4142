/*
 * Keeps the identity and life counts of containers and finds the next single design in a tree of
 * nested groups. Ids and the live count are relaxed atomics, since they order no other memory.
 */
#include "UEPExp/CDesignContainer.h"

#include "OSSI/IOSServiceMGR.h"

#include <atomic>

namespace UEPExp {

namespace {

std::atomic<std::int32_t> g_lastId{0};
std::atomic<std::int32_t> g_liveCount{0};

}  // namespace

CDesignContainer::CDesignContainer() : CDesignContainer(takeId())
{
}

CDesignContainer::CDesignContainer(std::int32_t id) : m_id(id)
{
    g_liveCount.fetch_add(1, std::memory_order_relaxed);
}

std::int32_t CDesignContainer::takeId()
{
    // `fetch_add` answers the old value, so the first id is 1.
    return g_lastId.fetch_add(1, std::memory_order_relaxed) + 1;
}

CDesignContainer::~CDesignContainer()
{
    g_liveCount.fetch_sub(1, std::memory_order_relaxed);
}

std::int32_t CDesignContainer::incrementRefCount()
{
    return OSSI::atomicIncrement32(m_refCount);
}

std::int32_t CDesignContainer::decrementRefCount()
{
    return OSSI::atomicDecrement32(m_refCount);
}

std::int32_t CDesignContainer::getLiveCount()
{
    return g_liveCount.load(std::memory_order_relaxed);
}

// Never answers `from` itself; a null `from` gives null.
CDesign* CDesignContainer::findNextDesign(const CDesignContainer* from, const CDesignContainer* limit)
{
    const CDesignContainer* container = from;
    while (container != nullptr) {
        if (CDesignContainer* next = container->getNext(); next != nullptr) {
            if (CDesign* first = next->getFirstDesign(); first != nullptr) {
                return first;
            }
            // An empty group becomes the new starting point, so its siblings are tried before its
            // owner.
            container = next;
            continue;
        }
        const CDesignContainer* owner = container->getOwner();
        // Tested before climbing, so the siblings of `limit` are never reached.
        if (owner == nullptr || owner == limit) {
            return nullptr;
        }
        container = owner;
    }
    return nullptr;
}

}  // namespace UEPExp
