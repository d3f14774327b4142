// Key-state messages per key code, the key store, the pool rule, LEDs and the simulator panel's keys.
#include "KeyInputFixture.h"

#include "KICI/CMsgKICActivateLED.h"
#include "KICI/CMsgKICKeyStateChanged.h"
#include "KICS/CKeyInputControlMGR.h"
#include "MSGI/IMsgFactory.h"
#include "MSGI/IMsgReceiverThread.h"
#include "UICI/CMsgUICSimKeyStateChanged.h"
#include "oxf/OMThread.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using streamroundtrip::writeXml;

using KICI::CMsgKICKeyStateChanged;

using keystest::CKeyListener;

// Sends key and LED messages and checks both what listeners saw and what the key and LED stores
// remember afterwards. Listeners are created, subscribed and destroyed on m_thread through makeOn,
// runOn and destroyOn, while the test body sends and lets delivery settle before it looks. They
// note messages as text, so "905:1" is key 905 pressed and "905:0" the same key released. Stored
// states outlast a single test, so the tests work on different codes and several end by releasing
// their key.
class CLedListener : public KICI::CMsgKICActivateLED::CMsgKICActivateLEDReceiver {
public:
    void onMsgKICActivateLED(const KICI::CMsgKICActivateLED& message) override
    {
        seen.push_back(std::to_string(message.getLEDID()) + ":" + (message.getActivate() ? "1" : "0"));
    }
    std::vector<std::string> seen;
};

using Strings = std::vector<std::string>;

using KeyInputTest = keystest::KeyInputFixture;

TEST_F(KeyInputTest, receiversGetOnlyTheKeyCodesTheySubscribedTo)
{
    auto five = makeOn<CKeyListener>(m_thread);
    // Exists as a receiver but never subscribes, which is not enough for key messages. The LED
    // listener further down gets its messages without any subscribe call.
    auto none = makeOn<CKeyListener>(m_thread);
    runOn(m_thread, [&] { five->subscribeKey(905, true); });

    press(905, true);
    press(906, true);
    press(905, false);

    EXPECT_EQ(five->seen, (Strings{"905:1", "905:0"}));
    EXPECT_TRUE(none->seen.empty());
    destroyOn(m_thread, five);
    destroyOn(m_thread, none);
}

TEST_F(KeyInputTest, keyStore_remembersTheLastDeliveredStateOfEveryKey)
{
    // A code without a stored state reads as not pressed. This holds only while nothing earlier in
    // the process has pressed 907.
    EXPECT_FALSE(CMsgKICKeyStateChanged::isKeyPressed(907));
    press(907, true);
    EXPECT_TRUE(CMsgKICKeyStateChanged::isKeyPressed(907));
    press(907, false);
    EXPECT_FALSE(CMsgKICKeyStateChanged::isKeyPressed(907));
}

TEST_F(KeyInputTest, reportIfPressed_replaysOneMessageOnlyWhenTheKeyWasLastPressed)
{
    struct SCase {
        const char* name;
        std::vector<bool> history;  // states delivered before the subscription
        Strings expected;
    };
    // The never-delivered case has to stay first, because the other two store a state for 911.
    // Only the final state of a history counts: false then true ends pressed and gives one replay,
    // true then false gives none.
    const std::vector<SCase> cases = {
        {"never delivered", {}, {}},
        {"last released", {true, false}, {}},
        {"last pressed", {false, true}, {"911:1"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto other = makeOn<CKeyListener>(m_thread);
        runOn(m_thread, [&] { other->subscribeKey(911, true); });
        for (bool state : c.history) {
            press(911, state);
        }
        // This listener saw the whole history; emptied here, it can only hold something later if
        // the replay reached it too.
        other->seen.clear();
        auto late = makeOn<CKeyListener>(m_thread);
        // The third argument asks for the replay. The result is read right after runOn, without a
        // settle in between.
        runOn(m_thread, [&] { late->subscribeKey(911, true, true); });
        EXPECT_EQ(late->seen, c.expected);
        // The replay reaches the new subscriber alone.
        EXPECT_TRUE(other->seen.empty());
        destroyOn(m_thread, late);
        destroyOn(m_thread, other);
        // The last case leaves 911 pressed, so the stored state is put back to released.
        press(911, false);
    }
}

TEST_F(KeyInputTest, lastSubscriberLeaving_removesTheListButTheStateIsStillStored)
{
    auto listener = makeOn<CKeyListener>(m_thread);
    runOn(m_thread, [&] { listener->subscribeKey(913, true); });
    EXPECT_TRUE(CMsgKICKeyStateChanged::hasSubscriptionList(913));
    runOn(m_thread, [&] { listener->subscribeKey(913, false); });
    EXPECT_FALSE(CMsgKICKeyStateChanged::hasSubscriptionList(913));

    // Storing a state does not depend on a subscriber: nobody receives this press, yet
    // isKeyPressed answers true afterwards.
    press(913, true);

    EXPECT_TRUE(listener->seen.empty());
    EXPECT_TRUE(CMsgKICKeyStateChanged::isKeyPressed(913));
    press(913, false);
    destroyOn(m_thread, listener);
}

TEST_F(KeyInputTest, destroyedReceiver_leavesEveryKeyCode)
{
    auto listener = makeOn<CKeyListener>(m_thread);
    runOn(m_thread, [&] {
        listener->subscribeKey(915, true);
        listener->subscribeKey(916, true);
    });
    // Neither code is unsubscribed first, so the zero counts show that destruction itself takes
    // the receiver out of both lists.
    destroyOn(m_thread, listener);
    EXPECT_EQ(CMsgKICKeyStateChanged::getSubscriberCount(915), 0u);
    EXPECT_EQ(CMsgKICKeyStateChanged::getSubscriberCount(916), 0u);
    press(915, true);  // reaches nobody, and nothing is left that could be reached
    press(915, false);
}

TEST_F(KeyInputTest, keyEvent_isLostWithTwoFreePoolBlocksAndSentWithThree)
{
    auto listener = makeOn<CKeyListener>(m_thread);
    runOn(m_thread, [&] { listener->subscribeKey(917, true); });
    for (std::uint32_t free : {2u, 3u}) {
        SCOPED_TRACE(free);
        // Hold blocks until exactly `free` are left.
        std::vector<CMsgKICKeyStateChanged*> held;
        // Each message created here takes one block of the class pool. The loop can only lower the
        // free count, so the assertion after it also catches a pool that began with too few.
        while (CMsgKICKeyStateChanged::getClassPool().getFreeCount() > free) {
            held.push_back(new CMsgKICKeyStateChanged());
        }
        ASSERT_EQ(CMsgKICKeyStateChanged::getClassPool().getFreeCount(), free);
        // The free count picks the state as well: with 2 blocks a release is tried, with 3 a
        // press. Only the press may arrive, so a release that got through would show up as an
        // extra "917:0". The sender answers 0 when nothing was sent.
        const std::uint32_t sent = m_sender.sendMsgKICKeyStateChanged(917, free == 3);
        settle();
        // The blocks are given back only after delivery has settled, so the pool stays short
        // during the send, and before the next round counts the free ones again.
        for (CMsgKICKeyStateChanged* message : held) {
            delete message;
        }
        EXPECT_EQ(sent != 0, free == 3);
    }
    // The lost event did not reach the store either.
    EXPECT_EQ(listener->seen, (Strings{"917:1"}));
    EXPECT_TRUE(CMsgKICKeyStateChanged::isKeyPressed(917));
    press(917, false);
    destroyOn(m_thread, listener);
}

TEST_F(KeyInputTest, synchronousSubscriber_mayLeaveItsKeyFromInsideTheDelivery)
{
    // A handler that unsubscribes itself: the list it empties is being walked.
    class CLeaver : public CKeyListener {
    public:
        void onMsgKICKeyStateChanged(const CMsgKICKeyStateChanged& message) override
        {
            // Recorded before leaving, so the message that triggers the unsubscribe still shows up
            // in seen.
            CKeyListener::onMsgKICKeyStateChanged(message);
            subscribeKey(919, false);
        }
    };
    auto leaver = makeOn<CLeaver>(m_thread);
    // Synchronous delivery makes the handler run while the sender's walk over the list is still
    // going on, which is the case under test.
    leaver->setSynchronous(true);
    runOn(m_thread, [&] { leaver->subscribeKey(919, true); });
    press(919, true);
    press(919, false);
    // The release finds no subscriber any more, so the press is the only entry.
    EXPECT_EQ(leaver->seen, (Strings{"919:1"}));
    destroyOn(m_thread, leaver);
}

TEST_F(KeyInputTest, ledStore_keepsTheLastStateAndLeavesAnUnknownLedAlone)
{
    auto listener = makeOn<CLedListener>(m_thread);
    KICI::CMsgKICActivateLED::CMsgKICActivateLEDSender sender;
    bool activated = true;
    // Nothing is stored for 931 yet, and the call still answers true while leaving the argument
    // untouched. The return value therefore does not tell a known LED from an unknown one; the
    // caller's preset value simply remains.
    EXPECT_TRUE(KICI::CMsgKICActivateLED::getLEDState(931, activated));
    EXPECT_TRUE(activated);
    sender.sendMsgKICActivateLED(931, false);
    settle();
    EXPECT_TRUE(KICI::CMsgKICActivateLED::getLEDState(931, activated));
    EXPECT_FALSE(activated);
    sender.sendMsgKICActivateLED(931, true);
    settle();
    EXPECT_TRUE(KICI::CMsgKICActivateLED::getLEDState(931, activated));
    EXPECT_TRUE(activated);
    EXPECT_EQ(listener->seen, (Strings{"931:0", "931:1"}));
    destroyOn(m_thread, listener);
}

TEST_F(KeyInputTest, serialisedForms_listTheirAttributesInOrder)
{
    KICI::CMsgKICActivateLED led;
    led.setLEDID(3);
    led.setActivate(true);
    KICI::CMsgKICKeyStateChanged key;
    key.setKeyCode(523);
    key.setKeyPressed(true);
    const std::string ledText = writeXml(led);
    const std::string keyText = writeXml(key);
    EXPECT_LT(ledText.find("<LEDID>"), ledText.find("<Activate>")) << ledText;
    EXPECT_LT(keyText.find("<KeyCode>"), keyText.find("<KeyPressed>")) << keyText;
}

// A control handed out before the terminate step stays the same live object
// until the manager goes; the terminate step only stops its work.
TEST_F(KeyInputTest, simulatorKey_becomesTheMachineKeyStateThroughTheManager)
{
    OMThread* control = makeOwnerThread("KIC", 11);
    auto manager = std::make_unique<KICS::CKeyInputControlMGR>();
    runOn(control, [&] { manager->doCreateSubSystem(); });
    // Kept beyond doTerminate on purpose, to look at the same object once the manager no longer
    // hands it out.
    KICI::IKeyInputControl* const held = manager->getKeyInputControl();
    ASSERT_NE(held, nullptr);
    auto listener = makeOn<CKeyListener>(m_thread);
    runOn(m_thread, [&] { listener->subscribeKey(521, true); });

    UICI::CMsgUICSimKeyStateChanged::CMsgUICSimKeyStateChangedSender panel;
    // The panel's message is not a key-state message. The control created by the manager turns it
    // into one for the same code, and that is what the listener on 521 receives.
    panel.sendMsgUICSimKeyStateChanged(521, true);
    settle();
    panel.sendMsgUICSimKeyStateChanged(521, false);
    settle();

    EXPECT_EQ(listener->seen, (Strings{"521:1", "521:0"}));
    runOn(control, [&] { manager->doTerminate(); });
    // After the terminate step the manager answers null, although the object behind held still
    // exists until the manager is destroyed.
    EXPECT_EQ(manager->getKeyInputControl(), nullptr);
    // The cast goes from the control's interface to its receiver side and reads the object's
    // run-time type, so it needs a live object.
    const auto* receiver = dynamic_cast<const MSGI::IMsgReceiverThread*>(held);
    ASSERT_NE(receiver, nullptr);
    EXPECT_STREQ(receiver->getClassName(), "CKeyInputControl");
    // The terminated control no longer passes panel keys on, so this press adds no third entry.
    panel.sendMsgUICSimKeyStateChanged(521, true);
    settle();
    EXPECT_EQ(listener->seen, (Strings{"521:1", "521:0"}));
    destroyOn(m_thread, listener);
}

}  // namespace
