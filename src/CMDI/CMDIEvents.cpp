#include "CMDI/CMDIEvents.h"

#include "MMU/PooledClass.h"

namespace CMDI {

namespace {

class CEventPool {
public:
    OMEventId id;
    const char* name;
    std::uint32_t blocks;
};

// Every report is an event of its own, so the notifier pools are as deep as
// the execute pool: two children that end in one turn each get theirs.
constexpr CEventPool kPools[] = {
    {evCMDIDoExecuteId, "evCMDIDoExecute", 128},
    {evCMDINotifySuccessfulId, "evCMDINotifySuccessful", 128},
    {evCMDINotifyFailedId, "evCMDINotifyFailed", 128},
    {evCMDIWaitForTimeoutId, "evCMDIWaitForTimeout", 64},
    {evCMDICancelTimeoutId, "evCMDICancelTimeout", 64},
    {evCMDITerminateId, "evCMDITerminate", 64},
    {evCMDISetSessionVariableId, "evCMDISetSessionVariable", 16},
    {evCMDILockId, "evCMDILock", 8},
};
constexpr std::size_t kPoolCount = sizeof(kPools) / sizeof(kPools[0]);

// Blocks large enough for every event class of the component.
constexpr std::size_t kBlockSize = sizeof(evCMDISetSessionVariable) > sizeof(evCMDIWaitForTimeout)
                                       ? sizeof(evCMDISetSessionVariable)
                                       : sizeof(evCMDIWaitForTimeout);

std::size_t indexOf(OMEventId id)
{
    return static_cast<std::size_t>(id - evCMDIDoExecuteId) % kPoolCount;
}

MMU::CUntypedMemPool& poolOf(OMEventId id)
{
    static MMU::CUntypedMemPool* const pools[kPoolCount] = {
        MMU::createClassPool(kPools[0].blocks, kBlockSize, kPools[0].name),
        MMU::createClassPool(kPools[1].blocks, kBlockSize, kPools[1].name),
        MMU::createClassPool(kPools[2].blocks, kBlockSize, kPools[2].name),
        MMU::createClassPool(kPools[3].blocks, kBlockSize, kPools[3].name),
        MMU::createClassPool(kPools[4].blocks, kBlockSize, kPools[4].name),
        MMU::createClassPool(kPools[5].blocks, kBlockSize, kPools[5].name),
        MMU::createClassPool(kPools[6].blocks, kBlockSize, kPools[6].name),
        MMU::createClassPool(kPools[7].blocks, kBlockSize, kPools[7].name),
    };
    return *pools[indexOf(id)];
}

// The pools are made during static initialisation, as those of the other event classes.
[[maybe_unused]] const MMU::CUntypedMemPool& g_poolStarter = poolOf(evCMDIDoExecuteId);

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

}  // namespace CMDI
