#include "CSI/CSIEvents.h"

#include "MMU/PooledClass.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMReactive.h"

#include <string>

namespace CSI {

namespace {

constexpr std::uint32_t kBlocksPerPool = 8;
constexpr const char* kNames[] = {
    "evCSIOnStreamError",         "evCSIOnStreamReceived",  "evCSIOnStreamSent",       "evCSIdoPrepareTerminate",
    "evCSIOnAbortStreamReceived", "evCSIOnAbortStreamSent", "evCSIOnAbortStreamError",
};
constexpr std::size_t kPoolCount = sizeof(kNames) / sizeof(kNames[0]);
static_assert(kPoolCount == evCSIOnAbortStreamErrorId - evCSIOnStreamErrorId + 1);

std::size_t indexOf(OMEventId id)
{
    return static_cast<std::size_t>(id - evCSIOnStreamErrorId) % kPoolCount;
}

MMU::CUntypedMemPool& poolOf(OMEventId id)
{
    static MMU::CUntypedMemPool* const pools[kPoolCount] = {
        MMU::createClassPool(kBlocksPerPool, sizeof(OMEvent), kNames[0]),
        MMU::createClassPool(kBlocksPerPool, sizeof(OMEvent), kNames[1]),
        MMU::createClassPool(kBlocksPerPool, sizeof(OMEvent), kNames[2]),
        MMU::createClassPool(kBlocksPerPool, sizeof(OMEvent), kNames[3]),
        MMU::createClassPool(kBlocksPerPool, sizeof(OMEvent), kNames[4]),
        MMU::createClassPool(kBlocksPerPool, sizeof(OMEvent), kNames[5]),
        MMU::createClassPool(kBlocksPerPool, sizeof(OMEvent), kNames[6]),
    };
    return *pools[indexOf(id)];
}

// The pools are made during static initialisation, as those of the other event classes.
[[maybe_unused]] const MMU::CUntypedMemPool& g_poolStarter = poolOf(evCSIOnStreamErrorId);

}  // namespace

const char* getEventClassName(OMEventId id)
{
    return kNames[indexOf(id)];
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
    return TCSI::postOrTrace(reactive, event, TCSI::Channel::CSI);
}

}  // namespace CSI
