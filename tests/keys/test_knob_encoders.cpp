// The knob encoders: the panel's knob turns become knob messages that reach only the subscribers of their code.
#include "support/MessageThreadsFixture.h"

#include "MIEI/CMsgMIEEncoderValueChanged.h"
#include "MIEI/IManualIncrementEncoder.h"
#include "MIES/CManualIncrementEncoderMGR.h"
#include "MSGI/CMsgRef.h"
#include "UICI/CMsgUICSimEncoderValueChanged.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Writes each knob message as "code,delta,ticks per rotation". The mutex is there because messages
// are handled on the UI thread while the test thread calls take().
class CKnobListener : public MIEI::CMsgMIEEncoderValueChanged::CMsgMIEEncoderValueChangedReceiver {
public:
    void onMsgMIEEncoderValueChanged(const MIEI::CMsgMIEEncoderValueChanged& message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back(std::to_string(message.getEncoderCode()) + "," + std::to_string(message.getDelta()) + "," +
                         std::to_string(message.getTicksPerRotation()));
    }
    // Swapping under the lock empties the list, so each call returns only what came in since the
    // last one. The tests rely on this when they expect nothing after a second turn.
    Strings take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Strings taken;
        taken.swap(m_seen);
        return taken;
    }

private:
    std::mutex m_mutex;
    Strings m_seen;
};

class CPanel : public UICI::CMsgUICSimEncoderValueChanged::CMsgUICSimEncoderValueChangedSender {};

class KnobEncoders : public testsupport::MessageThreadsFixture {
protected:
    // The base fixture comes first, then the threads, the manager on its own thread, and last the
    // listeners on the UI thread. TearDown goes the other way, so the listeners are gone before
    // the manager terminates.
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_mieThread = makeOwnerThread("MIE", 11);
        m_uiThread = makeOwnerThread("UI", 20);
        runOn(m_mieThread, [&] { m_manager.doCreateSubSystem(); });
        m_knob1 = makeOn<CKnobListener>(m_uiThread);
        m_knob2 = makeOn<CKnobListener>(m_uiThread);
        m_both = makeOn<CKnobListener>(m_uiThread);
        runOn(m_uiThread, [&] {
            m_knob1->subscribeEncoder(1, true);
            m_knob2->subscribeEncoder(2, true);
            m_both->subscribeEncoder(1, true);
            m_both->subscribeEncoder(2, true);
        });
    }
    void TearDown() override
    {
        destroyOn(m_uiThread, m_knob1);
        destroyOn(m_uiThread, m_knob2);
        destroyOn(m_uiThread, m_both);
        runOn(m_mieThread, [&] { m_manager.doTerminate(); });
        MessageThreadsFixture::TearDown();
    }
    // Settles before returning, so whatever knob messages the turn leads to are already with the
    // listeners when a test calls take().
    void turn(std::uint16_t code, std::int32_t value)
    {
        m_panel.sendMsgUICSimEncoderValueChanged(code, value);
        settle();
    }

    MIES::CManualIncrementEncoderMGR m_manager;
    OMThread* m_mieThread{nullptr};
    OMThread* m_uiThread{nullptr};
    std::unique_ptr<CKnobListener> m_knob1;
    std::unique_ptr<CKnobListener> m_knob2;
    std::unique_ptr<CKnobListener> m_both;
    CPanel m_panel;
};

TEST_F(KnobEncoders, aTurnOfKnob2_reachesOnlyTheSubscribersOfCode2)
{
    // The delta keeps its sign on the way: value -3 of knob 2 arrives as "2,-3,96", where 96 is
    // the ticks per rotation.
    turn(2, -3);
    EXPECT_EQ(m_knob2->take(), Strings{"2,-3,96"});
    EXPECT_EQ(m_both->take(), Strings{"2,-3,96"});
    EXPECT_TRUE(m_knob1->take().empty());

    // The manager has no encoder for code 3, so this turn reaches nobody.
    turn(3, 5);
    EXPECT_TRUE(m_knob1->take().empty());
    EXPECT_TRUE(m_knob2->take().empty());
    EXPECT_TRUE(m_both->take().empty());
}

TEST_F(KnobEncoders, unsubscribing_stopsThatCodeOnly_andTheLastLeavingRemovesTheList)
{
    // Two listeners share code 1. When the first leaves, the other must still get "1,4,96"; only
    // when that one leaves as well does the list for code 1 go.
    runOn(m_uiThread, [&] { m_both->subscribeEncoder(1, false); });
    turn(1, 4);
    turn(2, 1);
    EXPECT_EQ(m_both->take(), Strings{"2,1,96"});
    EXPECT_EQ(m_knob1->take(), Strings{"1,4,96"});

    runOn(m_uiThread, [&] { m_knob1->subscribeEncoder(1, false); });
    EXPECT_FALSE(MIEI::CMsgMIEEncoderValueChanged::hasSubscriptionList(1));
    turn(1, 4);
    EXPECT_TRUE(m_knob1->take().empty());
}

TEST_F(KnobEncoders, aNearlyEmptyPool_dropsTheTurn)
{
    // 16 blocks: with 14 in use only 2 are free.
    std::vector<MSGI::CMsgRef> held;
    // With 13 blocks held 3 are free, and the first turn still gets through. The 14th held block
    // leaves 2, and the same turn is then dropped, so the two turns stand on either side of the
    // limit.
    for (int i = 0; i < 13; ++i) {
        held.emplace_back(new MIEI::CMsgMIEEncoderValueChanged());
    }
    turn(2, 1);
    EXPECT_EQ(m_knob2->take(), Strings{"2,1,96"});
    held.emplace_back(new MIEI::CMsgMIEEncoderValueChanged());
    turn(2, 1);
    EXPECT_TRUE(m_knob2->take().empty());
}

TEST_F(KnobEncoders, theManagerHandsOutItsEncodersByTheLow16BitsOfTheCode)
{
    EXPECT_NE(m_manager.getEncoder(1), nullptr);
    EXPECT_NE(m_manager.getEncoder(2), nullptr);
    // 0x10002 cut to its low 16 bits is 2, so both calls must give the very same encoder.
    EXPECT_EQ(m_manager.getEncoder(0x10002), m_manager.getEncoder(2));
    EXPECT_EQ(m_manager.getEncoder(3), nullptr);
}

}  // namespace
