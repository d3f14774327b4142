// The table of event-id blocks: its compile-time check finds overlaps and blocks in the framework's ids.
#include "BTI/EventIdBlocks.h"

#include <gtest/gtest.h>

namespace {

using BTI::EventIdBlock;

// Both bounds belong to a block, so 199 followed by 200 doesn't overlap. A block of one id (200 to
// 200) and a gap before the next block are both accepted.
constexpr EventIdBlock kApart[] = {{"A", 100, 199}, {"B", 200, 200}, {"C", 30000, 30999}};
// Id 200 would belong to both blocks, which already counts as an overlap.
constexpr EventIdBlock kTouching[] = {{"A", 100, 200}, {"B", 200, 210}};
constexpr EventIdBlock kNested[] = {{"A", 100, 300}, {"B", 150, 160}};
// The limit itself is excluded: B fails because its last id equals it.
constexpr EventIdBlock kReserved[] = {{"A", 100, 110}, {"B", 30990, OMFirstTriggeredOperationId}};
constexpr EventIdBlock kReversed[] = {{"A", 120, 110}};
constexpr EventIdBlock kFromZero[] = {{"A", 0, 10}};

static_assert(BTI::areDisjointBelow(kApart, OMFirstTriggeredOperationId));
static_assert(!BTI::areDisjointBelow(kTouching, OMFirstTriggeredOperationId));
static_assert(!BTI::areDisjointBelow(kNested, OMFirstTriggeredOperationId));
static_assert(!BTI::areDisjointBelow(kReserved, OMFirstTriggeredOperationId));
static_assert(!BTI::areDisjointBelow(kReversed, OMFirstTriggeredOperationId));
static_assert(!BTI::areDisjointBelow(kFromZero, OMFirstTriggeredOperationId), "0 is no event id");

// These three checks pin the block's ends: 2601 and 2613 are inside, 2600 and 2614 outside.
static_assert(BTI::kSYMEventIds.holds(2601, 2613));
static_assert(!BTI::kSYMEventIds.holds(2601, 2614));
static_assert(!BTI::kSYMEventIds.holds(2600, 2613));
static_assert(!BTI::kSYMEventIds.holds(2605, 2604), "a reversed range is held by no block");

TEST(EventIdBlocks, everyRowIsInTheTableInIdOrder)
{
    const EventIdBlock* previous = nullptr;
    for (const EventIdBlock& block : BTI::kEventIdBlocks) {
        // The first row has no predecessor. After it, the strict comparison demands ascending
        // order and no shared id.
        if (previous != nullptr) {
            EXPECT_LT(previous->last, block.first) << previous->component << " before " << block.component;
        }
        previous = &block;
    }
}

}  // namespace
