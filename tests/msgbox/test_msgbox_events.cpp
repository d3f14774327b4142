// The shared screens' events: their ids in their block, the knob increment's pool, and the references the events hold.
#include "support/MessageThreadsFixture.h"

#include "UICUtil/UICUtilEvents.h"

#include "MMU/CUntypedMemPool.h"
#include "SYMI/CConfirmationToken.h"
#include "UICI/CMsgUICMessageBoxShow.h"
#include "UICI/CUIConfirmationToken.h"

#include <gtest/gtest.h>

#include <memory>

namespace msgboxtest {
namespace {

using namespace UICUtil;

// Builds the shared screens' events directly, without dispatching them, and asks them for ids,
// pool use or references. The pool and reference tests read a counter before, during and after an
// event's life, so both the taking and the giving back are checked.
TEST(MsgBoxEvents, idsAndTypeTests)
{
    const std::unique_ptr<OMEvent> events[] = {
        std::make_unique<evUICUtilTerminate>(),
        std::make_unique<evUICUtilTestSoundOn>(),
        std::make_unique<evUICUtilTestSoundOff>(),
        std::make_unique<evUICUtilSDDeleteAllCatalogEntriesRecursively>(),
        std::make_unique<evUICUtilSDDeleteCatalogEntry>("a.xml"),
        std::make_unique<evUICUtilInitialize>(nullptr),
    };
    // Runs parallel to events, index by index: a new entry needs its partner at the same place in
    // the other array.
    const OMEventId ids[] = {13003, 13028, 13029, 13031, 13019, 13001};
    for (std::size_t i = 0; i < std::size(ids); ++i) {
        EXPECT_EQ(events[i]->getId(), ids[i]) << events[i]->getClassName();
        EXPECT_TRUE(events[i]->isTypeOf(ids[i]));
        // The neighbouring id must not match. For 13028 the neighbour is 13029, the id of the next
        // event in the list.
        EXPECT_FALSE(events[i]->isTypeOf(static_cast<OMEventId>(ids[i] + 1)));
    }
    EXPECT_EQ(static_cast<const evUICUtilSDDeleteCatalogEntry&>(*events[4]).name(), "a.xml");
}

TEST(MsgBoxEvents, knobIncrement_comesFromItsPoolOf30)
{
    MMU::CUntypedMemPool& pool = evUICUtilMIEValueChanged::getClassPool();
    EXPECT_EQ(pool.getName(), "evUICUtilMIEValueChanged");
    EXPECT_EQ(pool.getCount(), evUICUtilMIEValueChanged::kPoolBlocks);
    // The pool belongs to the class, so the checks count from this reading instead of assuming an
    // empty pool.
    const auto before = pool.getUsedCount();
    auto* event = new evUICUtilMIEValueChanged(-4);
    EXPECT_EQ(pool.getUsedCount(), before + 1);
    EXPECT_EQ(event->increment(), -4);
    EXPECT_EQ(event->getId(), evUICUtilMIEValueChangedId);
    delete event;
    EXPECT_EQ(pool.getUsedCount(), before);
}

class MsgBoxEventRefs : public testsupport::MessageThreadsFixture {};

TEST_F(MsgBoxEventRefs, eventsHoldOneReference_untilTheyGo)
{
    auto* show = new UICI::CMsgUICMessageBoxShow();
    show->addRef();
    {
        // The test's own addRef makes the count 1 and the event makes it 2. The inner scope ends
        // the event while show can still be asked for its count.
        const evUICUtilMessageBoxShow event(*show);
        EXPECT_EQ(show->getRefCount(), 2);
        EXPECT_EQ(&event.message(), show);
    }
    EXPECT_EQ(show->getRefCount(), 1);
    show->release();
}

}  // namespace
}  // namespace msgboxtest
