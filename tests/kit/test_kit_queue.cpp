// The kit's message queue: fold, purge and the timers counted in window ticks.
#include "kit/PegMessageQueue.h"
#include "kit/PegThing.h"

#include <gtest/gtest.h>

namespace {

// `pressed` goes into data, which fold compares along with type and target; x is only the payload
// that tells which move survived.
PegMessage move(int x, std::int32_t pressed, PegThing* target = nullptr)
{
    PegMessage message(PegMsg::kPointerMove, target);
    message.point.x = static_cast<std::int16_t>(x);
    message.data = pressed;
    return message;
}

}  // namespace

TEST(KitQueue, fold_replacesTheSameTypeTargetAndDataInPlace_otherDataQueuesBehind)
{
    PegMessageQueue queue;
    queue.push(PegMessage(PegMsg::kShow));
    queue.fold(move(1, 0));
    queue.fold(move(2, 0));
    queue.fold(move(3, 1));
    queue.push(PegMessage(PegMsg::kHide));
    // This move reaches back past kHide and the move with data 1 to replace x = 2 in its old
    // place, so x = 4 comes out second.
    queue.fold(move(4, 0));

    PegMessage out;
    std::vector<std::pair<int, int>> seen;
    while (queue.pop(out)) {
        seen.emplace_back(out.type, out.point.x);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{8, 0}, {9, 4}, {9, 3}, {7, 0}}));
}

TEST(KitQueue, purge_dropsOnlyTheTargetsMessages)
{
    PegThing a;
    PegThing b;
    PegMessageQueue queue;
    queue.push(PegMessage(PegMsg::kShow, &a));
    queue.push(PegMessage(PegMsg::kShow, &b));
    // The messages of `a` lie on both sides of b's, so purge has to take out separate entries and
    // keep the one between.
    queue.push(PegMessage(PegMsg::kHide, &a));
    queue.purge(&a);
    PegMessage out;
    ASSERT_TRUE(queue.pop(out));
    EXPECT_EQ(out.target, &b);
    EXPECT_FALSE(queue.pop(out));
}

TEST(KitQueue, timers_expireAfterTheirTicks_reloadOrEnd_andFoldWhileUnread)
{
    PegThing owner;
    PegMessageQueue queue;
    queue.setTimer(&owner, 1, 2, 0);  // once after 2 ticks
    queue.setTimer(&owner, 2, 1, 1);  // every tick
    // Tick 1 queues timer 2; tick 2 queues timer 1 and ends it. Timer 2 keeps its first place, so
    // the ids read 2, 1.
    queue.timerTick();
    queue.timerTick();
    queue.timerTick();
    // Timer 2 expired three times but its messages fold into one.
    PegMessage out;
    std::vector<int> ids;
    while (queue.pop(out)) {
        EXPECT_EQ(out.type, PegMsg::kTimer);
        EXPECT_EQ(out.target, &owner);
        ids.push_back(out.data);
    }
    EXPECT_EQ(ids, (std::vector<int>{2, 1}));
    EXPECT_EQ(queue.getTimerCount(), 1u);
    // Id 0 ends every timer of the owner: none was set under 0, yet timer 2 goes.
    queue.killTimer(&owner, 0);
    EXPECT_EQ(queue.getTimerCount(), 0u);
}
