// Messages sent for outside input: inside an open scope each passes the door, refused ones are never delivered, and what receivers do inside the send is the program's own.
#include "MessagesFixture.h"
#include "MessagesTestTypes.h"

#include "MSGI/COutsideSendScope.h"
#include "MSGI/CMsgRef.h"
#include "MSGI/CSentMessages.h"
#include "MSGI/MessageClass.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace msgtest {

// A message of an 8-block pool (a reserve of 3), and one its synchronous
// receiver sends in turn.
class CMsgTSTOutside : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgTSTOutsideSender : public MSGI::IMsgSender {
    public:
        CMsgTSTOutsideSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgTSTOutside(bool* delivered = nullptr)
        {
            return send(new CMsgTSTOutside(), nullptr, delivered);
        }
    };

    class CMsgTSTOutsideReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgTSTOutsideReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgTSTOutside(const CMsgTSTOutside& message) = 0;
    };

    void describe(SERI::ISerContext& /*context*/) override {}
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgTSTOutsideReceiver&>(receiver).onMsgTSTOutside(*this);
    }
};

class CMsgTSTFollowUp : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgTSTFollowUpSender : public MSGI::IMsgSender {
    public:
        CMsgTSTFollowUpSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgTSTFollowUp() { return send(new CMsgTSTFollowUp()); }
    };

    void describe(SERI::ISerContext& /*context*/) override {}
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}
};

}  // namespace msgtest

MSGI_DEFINE_MESSAGE_CLASS(msgtest::CMsgTSTOutside, "CMsgTSTOutside", 8);
MSGI_DEFINE_MESSAGE_CLASS(msgtest::CMsgTSTFollowUp, "CMsgTSTFollowUp", 8);

namespace msgtest {
namespace {

class CCounter : public CMsgTSTOutside::CMsgTSTOutsideReceiver {
public:
    void onMsgTSTOutside(const CMsgTSTOutside& /*message*/) override { m_count.fetch_add(1); }
    int count() const { return m_count.load(); }

private:
    std::atomic<int> m_count{0};
};

// Hears the outside message at once, inside the send, and sends a message
// of its own.
class CForwarder : public CMsgTSTOutside::CMsgTSTOutsideReceiver, public CMsgTSTFollowUp::CMsgTSTFollowUpSender {
public:
    void onMsgTSTOutside(const CMsgTSTOutside& /*message*/) override { m_followUps.push_back(sendMsgTSTFollowUp()); }
    const std::vector<std::uint32_t>& followUps() const { return m_followUps; }

private:
    std::vector<std::uint32_t> m_followUps;
};

class OutsideSends : public MessagesFixture {
protected:
    TCSI::COutsideDoor m_door{TCSI::Channel::MSGI, "Test message"};
    CMsgTSTOutside::CMsgTSTOutsideSender m_sender;
};

// The receiver is busy, so every delivery holds its block: five go, the
// others would take the reserve (three blocks) and are refused.
TEST_F(OutsideSends, insideAScope_sendsStopAtThePoolsReserve_andRefusedOnesAreNotDelivered)
{
    MMU::CUntypedMemPool& pool = CMsgTSTOutside::getClassPool();
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto counter = makeOn<CCounter>(worker);
    OMOSEventFlag& release = makeFlag();
    postTo(worker, [&release] { release.wait(); });
    settle();

    CConsoleCapture console;
    std::atomic<bool> refused{false};
    std::vector<bool> delivered;
    {
        const MSGI::COutsideSendScope outside(m_door, &refused);
        for (int i = 0; i < 8; ++i) {
            bool taken = false;
            const std::uint32_t number = m_sender.sendMsgTSTOutside(&taken);
            delivered.push_back(taken);
            EXPECT_EQ(number == 0, !taken) << i;
        }
        EXPECT_EQ(outside.getRefusedCount(), 3U);
    }
    const std::vector<std::string> lines = console.takeLines();
    EXPECT_EQ(delivered, (std::vector<bool>{true, true, true, true, true, false, false, false}));
    EXPECT_TRUE(refused.load());
    EXPECT_EQ(pool.getFreeCount(), TCSI::COutsideDoor::reserveOf(pool));
    EXPECT_EQ(countContaining(lines, "MSGI/Error/Default> Test message refused: pool CMsgTSTOutside has no room"), 1U);

    // Outside the scope the program's own send takes the reserve.
    EXPECT_NE(m_sender.sendMsgTSTOutside(), 0U);
    {
        const MSGI::COutsideSendScope outside(m_door);
        const MSGI::COutsideSendScope::CPause givingBack;
        EXPECT_NE(m_sender.sendMsgTSTOutside(), 0U) << "a paused scope lets the send through";
    }
    EXPECT_FALSE(pool.wasEmptyReported());

    release.signal();
    settle();
    EXPECT_EQ(counter->count(), 7);
    EXPECT_EQ(pool.getFreeCount(), pool.getCount());
    destroyOn(worker, counter);
}

// The pool has room, but the receiver's thread has less than a quarter of
// its queue free: the message would wait there behind work of the program's
// own, so outside input is refused before it fills the queue.
TEST_F(OutsideSends, insideAScope_aSendToAReceiverWhoseQueueIsAlmostFull_isRefused)
{
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto counter = makeOn<CCounter>(worker);
    OMOSEventFlag& release = makeFlag();
    postTo(worker, [&release] { release.wait(); });
    settle();
    const std::size_t capacity = worker->getQueueCapacity();
    while (worker->getQueuedCount() + capacity / 4 < capacity) {
        postTo(worker, [] {});
    }

    CConsoleCapture console;
    bool delivered = true;
    {
        const MSGI::COutsideSendScope outside(m_door);
        EXPECT_EQ(m_sender.sendMsgTSTOutside(&delivered), 0U);
    }
    EXPECT_FALSE(delivered);
    EXPECT_EQ(countContaining(console.takeLines(), "Test message refused: the queue of WRK has no room"), 1U);
    EXPECT_NE(m_sender.sendMsgTSTOutside(), 0U) << "the program's own send is queued";

    release.signal();
    settle();
    EXPECT_EQ(counter->count(), 1);
    destroyOn(worker, counter);
}

// A receiver that takes the outside message synchronously does the
// program's own work: its message may use the reserve of its pool.
TEST_F(OutsideSends, aSynchronousReceiverSendingInsideTheOutsideSend_isNotHeldAtTheDoor)
{
    MMU::CUntypedMemPool& followUps = CMsgTSTFollowUp::getClassPool();
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto forwarder = makeOn<CForwarder>(worker);
    forwarder->setSynchronous(true);
    // The follow-up's pool is down to its reserve.
    std::vector<MSGI::CMsgRef> held;
    while (followUps.getFreeCount() > TCSI::COutsideDoor::reserveOf(followUps)) {
        held.emplace_back(new CMsgTSTFollowUp());
    }

    std::atomic<bool> refused{false};
    {
        const MSGI::COutsideSendScope outside(m_door, &refused);
        EXPECT_NE(m_sender.sendMsgTSTOutside(), 0U);
    }
    EXPECT_FALSE(refused.load());
    ASSERT_EQ(forwarder->followUps().size(), 1U);
    EXPECT_NE(forwarder->followUps().front(), 0U);

    held.clear();
    destroyOn(worker, forwarder);
}

// What a scope with a list admits is kept there until it was received. The
// messages still queued when the work is ended from outside are withdrawn:
// their receiver never gets them, and their blocks go back. A message sent
// again after a withdrawal goes out as any other.
TEST_F(OutsideSends, messagesKeptByTheScope_andWithdrawnWhileQueued_areNeverReceived)
{
    MMU::CUntypedMemPool& pool = CMsgTSTOutside::getClassPool();
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto counter = makeOn<CCounter>(worker);
    MSGI::CSentMessages sent;

    // One received: it leaves the list at the next keep.
    {
        const MSGI::COutsideSendScope outside(m_door, nullptr, &sent);
        EXPECT_NE(m_sender.sendMsgTSTOutside(), 0U);
    }
    settle();
    EXPECT_EQ(counter->count(), 1);
    EXPECT_EQ(sent.size(), 1U);

    // Three wait behind a busy receiver and are withdrawn.
    OMOSEventFlag& release = makeFlag();
    postTo(worker, [&release] { release.wait(); });
    {
        const MSGI::COutsideSendScope outside(m_door, nullptr, &sent);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(m_sender.sendMsgTSTOutside(), 0U);
        }
    }
    EXPECT_EQ(sent.size(), 3U) << "the received one left the list";
    sent.withdrawAll();
    EXPECT_EQ(sent.size(), 0U);
    release.signal();
    settle();
    EXPECT_EQ(counter->count(), 1);
    EXPECT_EQ(pool.getFreeCount(), pool.getCount());

    // Without a scope, and after the list let go of its messages, sends are received.
    EXPECT_NE(m_sender.sendMsgTSTOutside(), 0U);
    {
        const MSGI::COutsideSendScope outside(m_door, nullptr, &sent);
        EXPECT_NE(m_sender.sendMsgTSTOutside(), 0U);
    }
    sent.forget();
    settle();
    EXPECT_EQ(counter->count(), 3);
    destroyOn(worker, counter);
}

}  // namespace
}  // namespace msgtest
