#include "IOPI/IOPIEvents.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

MMU_DEFINE_POOLED_CLASS(IOPI::evIOPIOnStepperMotorInterrupt, "evIOPIOnStepperMotorInterrupt", 8);
MMU_DEFINE_POOLED_CLASS(IOPI::evIOPIUARTReceived, "evIOPIUARTReceived", 8);
MMU_DEFINE_POOLED_CLASS(IOPI::evIOPIOnInterrupt, "evIOPIOnInterrupt", 64);

namespace IOPI {

namespace {

// The pools of the layer's further event names, which drivers of other
// hardware take their events from; no class of this program uses them.
struct SNamedPool {
    const char* name;
    std::uint32_t blocks;
    std::size_t extraBytes;
};

constexpr SNamedPool kNamedPools[] = {
    {"evIOPIBufferReleased", 8, 4}, {"evIOPIConnected", 8, 0},   {"evIOPIDisconnected", 8, 0},
    {"evIOPIEnabled", 8, 0},        {"evIOPINewOrder", 8, 8},    {"evIOPIOrderSent", 8, 4},
    {"evIOPIReceived", 8, 4},       {"evIOPIStreamError", 8, 0}, {"evIOPIStreamReceive", 8, 0},
    {"evIOPIStreamReceived", 8, 0}, {"evIOPIStreamSend", 8, 0},  {"evIOPIStreamSent", 8, 0},
    {"evIOPITest123", 8, 0},
};

// The pools live as long as the program, as every class pool does.
MMU::CUntypedMemPool* namedPools[std::size(kNamedPools)] = {};

bool makeNamedPools()
{
    std::size_t index = 0;
    for (const SNamedPool& pool : kNamedPools) {
        namedPools[index++] = MMU::createClassPool(pool.blocks, sizeof(OMEvent) + pool.extraBytes, pool.name);
    }
    return true;
}

}  // namespace

bool areEventPoolsMade()
{
    static const bool made = makeNamedPools();
    return made;
}

}  // namespace IOPI
