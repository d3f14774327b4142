#include "MGC/MGCEvents.h"

#include "MMU/PooledClass.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMReactive.h"

#include <string>

namespace MGC {

namespace {

class CEventPool {
public:
    const char* name;
    std::uint32_t blocks;
};

// A lost link fails every queued send at once, so its pools are deeper.
constexpr CEventPool kPools[] = {
    {"evMGCReceiverSerialProtokollConnectionFailed", 16},
    {"evMGCReceiverSerialProtokollReceived", 8},
    {"evMGCReceiverSerialProtokollSent", 8},
    {"evMGCSenderSerialProtokollConnectionFailed", 16},
    {"evMGCSenderSerialProtokollReceived", 8},
    {"evMGCSenderSerialProtokollSent", 8},
    // One waits at a time.
    {"evMGCReceiverForward", 4},
};
constexpr std::size_t kPoolCount = sizeof(kPools) / sizeof(kPools[0]);
static_assert(kPoolCount == evMGCReceiverForwardId - evMGCReceiverSerialProtokollConnectionFailedId + 1);

std::size_t indexOf(OMEventId id)
{
    return static_cast<std::size_t>(id - evMGCReceiverSerialProtokollConnectionFailedId) % kPoolCount;
}

MMU::CUntypedMemPool& poolOf(OMEventId id)
{
    static MMU::CUntypedMemPool* const pools[kPoolCount] = {
        MMU::createClassPool(kPools[0].blocks, sizeof(OMEvent), kPools[0].name),
        MMU::createClassPool(kPools[1].blocks, sizeof(OMEvent), kPools[1].name),
        MMU::createClassPool(kPools[2].blocks, sizeof(OMEvent), kPools[2].name),
        MMU::createClassPool(kPools[3].blocks, sizeof(OMEvent), kPools[3].name),
        MMU::createClassPool(kPools[4].blocks, sizeof(OMEvent), kPools[4].name),
        MMU::createClassPool(kPools[5].blocks, sizeof(OMEvent), kPools[5].name),
        MMU::createClassPool(kPools[6].blocks, sizeof(OMEvent), kPools[6].name),
    };
    return *pools[indexOf(id)];
}

// The pools are made during static initialisation, as those of the other event classes.
[[maybe_unused]] const MMU::CUntypedMemPool& g_poolStarter = poolOf(evMGCReceiverSerialProtokollConnectionFailedId);

}  // namespace

const char* getEventClassName(OMEventId id)
{
    return kPools[indexOf(id)].name;
}

void* allocateEvent(OMEventId id, std::size_t size)
{
    return MMU::allocateFromClassPool(poolOf(id), size);
}

void freeEvent(OMEventId id, void* block) noexcept
{
    poolOf(id).free(block);
}

bool post(OMReactive& reactive, OMEvent* event)
{
    return TCSI::postOrTrace(reactive, event, TCSI::Channel::MGC);
}

}  // namespace MGC
