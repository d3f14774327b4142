// The pop-up of violated conditions in the main application on a headless kit: it opens with the first pending item
// and closes with the last, pages through several, switches its big button to OK, and lends the knobs to the help page.
#include "UiAppFixture.h"

#include "UICUtil/CUIManualIncrementEncoder.h"
#include "UICUtil/CUIModelViolatedConditions.h"
#include "UIM43/popups/CUIWinViolatedConditions.h"

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/CMsgCCVConditionItemViolated.h"
#include "UICI/IMIEMapAction.h"
#include "UICI/IUIAction.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFList.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace uiapptest {
namespace {

// Drives the running application from two threads and checks what the window shows. Items are
// published and announced on m_host, while the widget tree is read and changed on m_thread, with a
// pump between a change and the check of its result. Widgets are found by type plus a telling
// property, such as a card count or a position. They are looked up anew on each use, because the
// tree exists only while the window is open and rootWidget() is null once it has closed.
class ViolatedConditionsWindow : public UiAppFixture {
protected:
    void SetUp() override
    {
        // The tables are static and outlive a test, so they are emptied before the application
        // starts and could pick up items left in them.
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
        UiAppFixture::SetUp();
        m_host = makeOwnerThread("Host", 15);
    }
    void TearDown() override
    {
        // The application goes down first, so the tables are cleared after it has finished with
        // them.
        UiAppFixture::TearDown();
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
    }
    // The item's published state is "not fulfilled", then it is announced.
    void pend(std::int32_t item, bool needs = false)
    {
        // State first, announcement second: whoever reacts to the announcement finds the item
        // already published as not fulfilled, along with its `needs` flag.
        runOn(m_host, [&] {
            CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender()
                .sendMsgCCVConditionItemStateChanged(item, false, needs);
            CCVI::CMsgCCVConditionItemViolated::CMsgCCVConditionItemViolatedSender().sendMsgCCVConditionItemViolated(
                item);
        });
        settle();
        pump();
    }
    void onUi(const std::function<void()>& work)
    {
        runOn(m_thread, work);
        settle();
        pump();
    }
    UIM43::CUIWinViolatedConditions* window() { return m_app->violatedConditionsWindow(); }
    // The first widget of the open tree (depth first) that `test` accepts.
    template <typename T> static T* find(PegThing* from, const std::function<bool(T*)>& test = nullptr)
    {
        // A null start gives null, so a lookup nested in another one, as in pictures(), passes a
        // missing parent through.
        if (from == nullptr) {
            return nullptr;
        }
        // The start widget itself is tested before its children, and without a `test` the first
        // widget of type T wins.
        if (auto* found = dynamic_cast<T*>(from); found != nullptr && (!test || test(found))) {
            return found;
        }
        for (PegThing* child = from->getFirstChild(); child != nullptr; child = child->getNext()) {
            if (T* inner = find<T>(child, test)) {
                return inner;
            }
        }
        return nullptr;
    }
    UIF::CUIFList* list() { return find<UIF::CUIFList>(window()->rootWidget()); }
    // The deck the list's item holds: its shown card's user value is the item id of the page.
    UIF::CUIFCardDeck* pictures()
    {
        // The 56 cards match the size of the window's card table; a changed table needs this
        // number changed too, or the deck is no longer found.
        return find<UIF::CUIFCardDeck>(list(), [](UIF::CUIFCardDeck* deck) { return deck->cardCount() == 56; });
    }
    UIF::CUIFCardDeck* answers()
    {
        // This deck is recognised by its place alone, so moving it in the layout makes answers()
        // return null.
        return find<UIF::CUIFCardDeck>(window()->rootWidget(), [](UIF::CUIFCardDeck* deck) {
            return deck->position().x == 390 && deck->position().y == 220;
        });
    }

    OMThread* m_host{nullptr};
};

TEST_F(ViolatedConditionsWindow, cardTable_holdsFiftySixDistinctItems_withoutTheItemsThatHaveNone)
{
    std::size_t count = 0;
    const UIM43::CUIWinViolatedConditions::SCard* cards = UIM43::CUIWinViolatedConditions::cards(count);
    ASSERT_EQ(count, 56u);
    std::set<std::int32_t> items;
    // Feet are compared by text, not by pointer: many cards may share one foot, and those without
    // a foot are left out.
    std::set<std::string> feet;
    for (std::size_t i = 0; i < count; ++i) {
        items.insert(cards[i].itemId);
        if (cards[i].foot != nullptr) {
            feet.insert(cards[i].foot);
        }
    }
    EXPECT_EQ(items.size(), 56u);
    EXPECT_EQ(feet.size(), 7u);
    // These ids must stay without a card; 22 is the one the test of the missing picture relies on.
    for (const std::int32_t without :
         {0, 11, 12, 13, 22, 28, 37, 44, 46, 50, 55, 56, 58, 68, 69, 70, 72, 73, 74, 75, 76}) {
        EXPECT_EQ(items.count(without), 0u) << without;
    }
}

TEST_F(ViolatedConditionsWindow, firstItemOpens_onItsPicture_theLastCancelledCloses)
{
    ASSERT_NE(window(), nullptr);
    EXPECT_FALSE(window()->isOpen());
    pend(23);
    ASSERT_TRUE(window()->isOpen());
    runOn(m_thread, [this] {
        ASSERT_NE(pictures(), nullptr);
        ASSERT_NE(pictures()->currentCard(), nullptr);
        EXPECT_EQ(pictures()->currentCard()->widget()->userValue(), 23.0f);
        // One item: the cancel button, no paging bar.
        ASSERT_NE(answers(), nullptr);
        EXPECT_EQ(answers()->selector()->value(), 0.0f);
    });
    // Cancelling the only pending item leaves none, which closes the window and drops its tree.
    onUi([this] { m_app->violatedConditions()->getActionConfirmCancel()->run(0.0f); });
    EXPECT_FALSE(window()->isOpen());
    EXPECT_EQ(window()->rootWidget(), nullptr);
}

TEST_F(ViolatedConditionsWindow, twoItems_pageOneOfTwo_nextShowsTheSecond_anItemNeedingConfirmationShowsOK)
{
    // 20 is announced before 14 and comes first, so pages follow arrival and not the item number.
    pend(20);
    pend(14, true);
    runOn(m_thread, [this] {
        ASSERT_NE(list(), nullptr);
        EXPECT_STREQ(list()->pageText(), "1 / 2");
        EXPECT_EQ(pictures()->currentCard()->widget()->userValue(), 20.0f);
        // The selector is already 1 on page one, although item 20 was sent without the flag: one
        // pending item that needs confirmation, here 14, is enough.
        EXPECT_EQ(answers()->selector()->value(), 1.0f);
        list()->step(UIF::CUIFList::CScrollItem::kForward);
    });
    pump();
    runOn(m_thread, [this] {
        EXPECT_STREQ(list()->pageText(), "2 / 2");
        EXPECT_EQ(pictures()->currentCard()->widget()->userValue(), 14.0f);
    });
}

TEST_F(ViolatedConditionsWindow, anItemWithoutACard_showsNoPicture)
{
    // The window still opens for an item without a card; the deck is there but has no current
    // card.
    pend(22);
    ASSERT_TRUE(window()->isOpen());
    runOn(m_thread, [this] { EXPECT_EQ(pictures()->currentCard(), nullptr); });
}

TEST_F(ViolatedConditionsWindow, theHelpPage_takesBothKnobs_whileShown_andGivesBackTheBindingBelow)
{
    // The binding of the screen below.
    onUi([this] {
        for (const std::int32_t knob : {1, 2}) {
            UICI::IUIAction* push = m_app->mieMapAction()->createActionPushNULLAction(knob);
            // The retain and release pair holds the action for the length of the call. Each push
            // leaves one entry on its knob's stack, the starting point for the sizes below.
            push->retain();
            push->execute(nullptr);
            push->release();
        }
    });
    // Indexed by knob - 1; the entries are kept to prove later that the very same binding returns,
    // not just an equal stack size.
    UICUtil::CUIManualIncrementEncoder::CActionItem* below[2] = {nullptr, nullptr};
    runOn(m_thread, [&] {
        for (const int knob : {1, 2}) {
            EXPECT_EQ(m_app->knob(knob)->stackSize(), 1u);
            below[knob - 1] = m_app->knob(knob)->topItem();
        }
    });
    // Item 67 brings up the help page, which lays one entry of its own over each knob's binding:
    // size 1 becomes 2.
    pend(67);
    ASSERT_TRUE(window()->isOpen());
    runOn(m_thread, [&] {
        for (const int knob : {1, 2}) {
            EXPECT_EQ(m_app->knob(knob)->stackSize(), 2u) << knob;
            EXPECT_NE(m_app->knob(knob)->topItem(), below[knob - 1]) << knob;
        }
    });
    onUi([this] { m_app->violatedConditions()->cancelConditions(); });
    EXPECT_FALSE(window()->isOpen());
    runOn(m_thread, [&] {
        for (const int knob : {1, 2}) {
            EXPECT_EQ(m_app->knob(knob)->stackSize(), 1u) << knob;
            EXPECT_EQ(m_app->knob(knob)->topItem(), below[knob - 1]) << knob;
        }
    });
}

}  // namespace
}  // namespace uiapptest
