// The simulator panel's LED model, key actions and knob actions: what each sends or shows.
#include "KeyInputFixture.h"

#include "KICI/CMsgKICActivateLED.h"
#include "MSGI/CMsgRef.h"
#include "PFEI/CMsgPFEChangeItemValue.h"
#include "UICI/CMsgUICSimEncoderValueChanged.h"
#include "UICI/CMsgUICSimKeyStateChanged.h"
#include "UICSim/CUISimActionEncoder.h"
#include "UICSim/CUISimActionKey.h"
#include "UICSim/CUISimModelKeyLED.h"
#include "UIF/IUIFActionCB.h"
#include "UIF/CUIFModel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace {

// The count is atomic because the test body reads it directly, not through runOn, while the model
// it observes lives on the owner thread.
class CChangeCounter : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++changes; }
    std::atomic<int> changes{0};
};

using KeySimLedTest = keystest::KeyInputFixture;

// Everything the panel's actions send, in the order it arrives on the owner thread.
class CPanelJournal : public PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueReceiver,
                      public UICI::CMsgUICSimKeyStateChanged::CMsgUICSimKeyStateChangedReceiver,
                      public UICI::CMsgUICSimEncoderValueChanged::CMsgUICSimEncoderValueChangedReceiver {
public:
    // Change requests are entered by item id, so the journal records only those for this one item.
    // The destructor has to leave with the same id and pointer, or the list would go on naming a
    // destroyed object.
    CPanelJournal() { PFEI::CMsgPFEChangeItemValue::enterReceiver("SCKeySenseActive", this, true); }
    ~CPanelJournal() override { PFEI::CMsgPFEChangeItemValue::enterReceiver("SCKeySenseActive", this, false); }
    // A copy would never have been entered by this constructor, yet its destructor would still try
    // to leave the list, so copying is ruled out.
    CPanelJournal(const CPanelJournal&) = delete;
    CPanelJournal& operator=(const CPanelJournal&) = delete;

    void onMsgPFEChangeItemValue(const std::string& itemId, double value) override
    {
        // The cast cuts off fractions, which is enough for a request of 0 or 1; a value of 0.9
        // would be written as "=0".
        seen.push_back(itemId + "=" + std::to_string(static_cast<int>(value)));
    }
    void onMsgUICSimKeyStateChanged(const UICI::CMsgUICSimKeyStateChanged& message) override
    {
        seen.push_back("key " + std::to_string(message.getKeyCode()) + ":" + (message.getPressedState() ? "1" : "0"));
    }
    void onMsgUICSimEncoderValueChanged(const UICI::CMsgUICSimEncoderValueChanged& message) override
    {
        seen.push_back("knob " + std::to_string(message.getCode()) + ":" + std::to_string(message.getValue()));
    }
    std::vector<std::string> seen;
};

using KeySimActionTest = keystest::KeyInputFixture;
using Strings = std::vector<std::string>;

TEST_F(KeySimActionTest, keyAction_drivesTheKeySenseForKeys0To10Except8_thenAlwaysSendsTheKey)
{
    auto journal = makeOn<CPanelJournal>(m_thread);
    struct SCase {
        std::uint16_t code;
        bool pressed;
        Strings expected;
    };
    // The rows take both ends of the range (0 and 10), a key inside it (7), the exception (8) and
    // codes beyond it (11 and 507). Order counts: the key sense request has to arrive before the
    // key message, so key 10 released gives "SCKeySenseActive=0" and then "key 10:0", while key 8
    // pressed gives "key 8:1" alone.
    const std::vector<SCase> cases = {
        {0, true, {"SCKeySenseActive=1", "key 0:1"}},
        {0, false, {"SCKeySenseActive=0", "key 0:0"}},
        {7, true, {"SCKeySenseActive=1", "key 7:1"}},
        {10, false, {"SCKeySenseActive=0", "key 10:0"}},
        {8, true, {"key 8:1"}},
        {11, true, {"key 11:1"}},
        {507, false, {"key 507:0"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + (c.pressed ? " press" : " release"));
        auto* action = new UICSim::CUISimActionKey(c.code, c.pressed);
        // Actions are reference counted. The test takes its own reference before running one and
        // must not touch the pointer after giving it back.
        action->retain();
        // The position 123, 45 shows up in none of the expected entries: what is sent depends on
        // the code and the pressed state alone.
        action->run(nullptr, 123, 45);
        action->release();
        settle();
        EXPECT_EQ(journal->seen, c.expected);
        // Entries are appended on the owner thread, so they are cleared there too. Without this
        // the next row would still see the entries of this one.
        runOn(m_thread, [&] { journal->seen.clear(); });
    }
    destroyOn(m_thread, journal);
}

TEST_F(KeySimActionTest, encoderAction_sendsItsCodeAndDeltaEachRun)
{
    auto journal = makeOn<CPanelJournal>(m_thread);
    auto* up = new UICSim::CUISimActionEncoder(1, 4);
    auto* down = new UICSim::CUISimActionEncoder(2, -1);
    for (UIF::IUIFActionCB* action : {static_cast<UIF::IUIFActionCB*>(up), static_cast<UIF::IUIFActionCB*>(down)}) {
        // Each action runs twice to show that it keeps no running total: the knob with delta 4
        // sends 4 and 4, not 4 and 8.
        action->retain();
        action->execute(nullptr);
        action->execute(nullptr);
        action->release();
    }
    settle();
    EXPECT_EQ(journal->seen, (Strings{"knob 1:4", "knob 1:4", "knob 2:-1", "knob 2:-1"}));
    destroyOn(m_thread, journal);
}

// Keys and knobs are window input: while their message pool is down to its
// reserve (2 of 8) a press and a knob step are refused; a release still goes
// out while any block is free, so no key stays held for want of a block.
TEST_F(KeySimActionTest, pressesAndKnobSteps_leaveThePoolsReserve_releasesStillGoOut)
{
    auto journal = makeOn<CPanelJournal>(m_thread);
    // Each reference keeps its message alive and so keeps one pool block taken until the vector is
    // cleared. Six of the eight blocks held in each pool leave the two of the reserve.
    std::vector<MSGI::CMsgRef> heldKeys;
    std::vector<MSGI::CMsgRef> heldKnobs;
    for (int i = 0; i < 6; ++i) {
        heldKeys.emplace_back(new UICI::CMsgUICSimKeyStateChanged());
        heldKnobs.emplace_back(new UICI::CMsgUICSimEncoderValueChanged());
    }
    // The rest of the test means nothing without this starting state, so it stops here if the
    // count differs. Only the key pool is checked; the knob pool is filled by the same loop.
    ASSERT_EQ(UICI::CMsgUICSimKeyStateChanged::getClassPool().getFreeCount(), 2U);

    auto* press = new UICSim::CUISimActionKey(3, true);
    auto* release = new UICSim::CUISimActionKey(3, false);
    auto* knob = new UICSim::CUISimActionEncoder(1, 4);
    press->retain();
    release->retain();
    knob->retain();
    // A refused press must leave no trace at all: the journal below has neither "key 3:1" nor
    // "SCKeySenseActive=1", so the key sense is not switched on for a key that was never sent.
    press->run(nullptr, 0, 0);
    knob->execute(nullptr);
    release->run(nullptr, 0, 0);
    settle();
    EXPECT_EQ(journal->seen, (Strings{"SCKeySenseActive=0", "key 3:0"}));
    runOn(m_thread, [&] { journal->seen.clear(); });

    // With the blocks back, both go out again.
    heldKeys.clear();
    heldKnobs.clear();
    // The same action objects run again, which the references taken above allow. An earlier
    // refusal must not stop them from sending now.
    press->run(nullptr, 0, 0);
    knob->execute(nullptr);
    settle();
    EXPECT_EQ(journal->seen, (Strings{"SCKeySenseActive=1", "key 3:1", "knob 1:4"}));
    press->release();
    release->release();
    knob->release();
    destroyOn(m_thread, journal);
    // Refusing a send for want of blocks is normal operation and must not raise an assertion.
    EXPECT_TRUE(assertions().empty());
}

TEST_F(KeySimLedTest, ledModel_isSelectedWhileItsLedIsOn_otherLedsChangeNothing)
{
    auto led = makeOn<UICSim::CUISimModelKeyLED>(m_thread, 941);
    CChangeCounter counter;
    // The counter is a local of this test, so it has to be removed from the model before the test
    // ends.
    runOn(m_thread, [&] { led->addObserver(&counter); });
    EXPECT_FALSE(led->isSelected());
    EXPECT_TRUE(led->isEnabled());
    EXPECT_TRUE(led->isVisible());
    EXPECT_FALSE(led->isPressed());

    KICI::CMsgKICActivateLED::CMsgKICActivateLEDSender sender;
    struct SStep {
        std::int32_t ledId;
        bool activate;
        bool selected;
        int changes;
    };
    // The steps build on one another: selected is the state carried over from earlier steps and
    // changes is the running total. After 941 was switched on twice the total is 2; switching off
    // 940 leaves both as they are, and switching off 941 brings the total to 3.
    const SStep steps[] = {
        {942, true, false, 0},                        // another LED
        {941, true, true, 1},  {941, true, true, 2},  // a repeated state notifies again
        {940, false, true, 2}, {941, false, false, 3},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(std::to_string(step.ledId) + (step.activate ? " on" : " off"));
        sender.sendMsgKICActivateLED(step.ledId, step.activate);
        settle();
        EXPECT_EQ(led->isSelected(), step.selected);
        EXPECT_EQ(counter.changes.load(), step.changes);
    }
    runOn(m_thread, [&] { led->removeObserver(&counter); });
    destroyOn(m_thread, led);
}

}  // namespace
