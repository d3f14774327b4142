// The coordinate distributor's queued events: each carries one stitch number or count.
#pragma once

#include "SWCI/SWCDistributorEventIds.h"

#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

#include <cstdint>

namespace SWC {

// Every event class has a pool of its own with this many blocks.
inline constexpr std::uint32_t kDistributorEventPoolBlocks = 8;

// Generates one event class per name: ClassName##Id picks the matching identifier in SWCI, and
// #ClassName makes the trace name, so the class name and the identifier must stay in step.
// isPoolFull compares the blocks in use with the pool size: with 8 blocks, 7 in use gives false
// and 8 gives true. The closing semicolon is left to the place of use.
#define SWC_DISTRIBUTOR_EVENT(ClassName)                                                   \
    class ClassName final : public OMEvent {                                               \
    public:                                                                                \
        MMU_POOLED_CLASS();                                                                \
        static constexpr OMEventId kId = SWCI::ClassName##Id;                              \
        explicit ClassName(std::int32_t value) : OMEvent(kId), m_value(value) {}           \
        const char* getClassName() const override { return #ClassName; }                   \
        static std::uint32_t getUsedCount() { return getClassPool().getUsedCount(); }      \
        static bool isPoolFull() { return getUsedCount() >= kDistributorEventPoolBlocks; } \
        std::int32_t getValue() const { return m_value; }                                  \
                                                                                           \
    private:                                                                               \
        std::int32_t m_value;                                                              \
    }

// The value carried here is not what the sewing state applies: it takes the distributor's queued
// stitch, which may be newer.
SWC_DISTRIBUTOR_EVENT(evSwcUpdateCurrentStitch);
SWC_DISTRIBUTOR_EVENT(evSwcUpdateCurrentStitchImmediately);
SWC_DISTRIBUTOR_EVENT(evSwcReleaseDedicatedTieUpStitches);

#undef SWC_DISTRIBUTOR_EVENT

}  // namespace SWC
