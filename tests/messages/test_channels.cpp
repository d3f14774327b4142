// Typed messages on their channels: delivery order, threads, paired senders, targets, detaching, lifetime and full queues.
#include "MessagesFixture.h"
#include "MessagesTestTypes.h"

#include "MSGI/CLockOrderTrace.h"
#include "MSGI/CMsgValue.h"
#include "MSGI/IMsgChannel.h"
#include "MSGI/IMsgReceiverThread.h"
#include "MSGI/MessageDelivery.h"
#include "MSGI/evMSGIReceive.h"
#include "TCSI/TraceTypes.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace msgtest {
namespace {

using Strings = std::vector<std::string>;

// Works on the class channel of CMsgValue, which outlives a single test. What a test changes
// there, such as the trace level or the attached receivers, has to be gone when it ends.
class ChannelTest : public MessagesFixture {
protected:
    void TearDown() override
    {
        // Puts the level back for the next test. At Info a send without a receiver prints a line,
        // which would break the tests that expect no such output.
        MSGI::CMsgValue::getClassChannel().getTraceChannel().setCurrentLevel(TCSI::kWarning);
        MessagesFixture::TearDown();
    }

    void traceValueChannelAtInfo()
    {
        MSGI::CMsgValue::getClassChannel().getTraceChannel().setCurrentLevel(TCSI::kInfo);
    }

    // Holds `thread` in a handler until the answered flag is signalled and
    // fills its queue with value messages.
    OMOSEventFlag& holdAndFill(OMThread* thread)
    {
        // The caller must signal this flag, or the thread stays parked with its queue full.
        OMOSEventFlag& release = makeFlag();
        postTo(thread, [&release] { release.wait(); });
        // The thread has to take the parking event out of its queue first. Only then does one
        // message per slot fill the queue exactly.
        settle();
        // This fills the queue only if one queued receiver of the value message is attached on
        // that thread. Without one nothing is queued, and with two the queue would be full halfway
        // through.
        for (std::size_t i = 0; i < thread->getQueueCapacity(); ++i) {
            m_sender.sendMsgValue("q", 0);
        }
        return release;
    }

    CEventLog m_log;
    // Registered on the channel for the whole test, so tests that count senders compare with a
    // baseline.
    CValueSender m_sender;
};

// The receivers are made in the opposite order to the one expected, so serving them by
// registration would give p5, p13, p25 and fail.
TEST_F(ChannelTest, synchronousReceivers_areServedFromLowestToHighestThreadPriority)
{
    // Owner priorities map to OS levels 2 (5), 1 (13) and 0 (25); the lowest level comes first.
    OMThread* urgent = makeOwnerThread("URG", 5);
    OMThread* middle = makeOwnerThread("MID", 13);
    OMThread* relaxed = makeOwnerThread("REL", 25);
    auto first = makeOn<CValueListener>(urgent, "p5", m_log);
    auto second = makeOn<CValueListener>(middle, "p13", m_log);
    auto third = makeOn<CValueListener>(relaxed, "p25", m_log);
    for (CValueListener* listener : {first.get(), second.get(), third.get()}) {
        // Synchronous handlers all run inside the send, one after the other on the sending thread.
        // That makes their order visible, and the log is complete without settle().
        listener->setSynchronous(true);
    }

    m_sender.sendMsgValue("x", 1);

    EXPECT_EQ(m_log.get(), (Strings{"p25:x=1", "p13:x=1", "p5:x=1"}));
}

// Priorities 13 and 15 count as equal here, so b1, a1 and b2 keep the order in which they were
// made, although a1 sits on another thread. The receiver with priority 30 is made third and still
// goes first.
TEST_F(ChannelTest, receiversOfEqualPriority_keepTheOrderOfRegistration)
{
    OMThread* a = makeOwnerThread("A", 13);
    OMThread* b = makeOwnerThread("B", 15);
    OMThread* low = makeOwnerThread("LOW", 30);
    auto b1 = makeOn<CValueListener>(b, "b1", m_log);
    auto a1 = makeOn<CValueListener>(a, "a1", m_log);
    auto lowest = makeOn<CValueListener>(low, "low", m_log);
    auto b2 = makeOn<CValueListener>(b, "b2", m_log);
    for (CValueListener* listener : {b1.get(), a1.get(), lowest.get(), b2.get()}) {
        listener->setSynchronous(true);
    }

    m_sender.sendMsgValue("x", 2);

    EXPECT_EQ(m_log.get(), (Strings{"low:x=2", "b1:x=2", "a1:x=2", "b2:x=2"}));
}

// A hook that runs once, the next time a handler calls `run`.
class COnceHook {
public:
    void setHook(std::function<void()> hook) { m_hook = std::move(hook); }
    void run()
    {
        if (m_hook) {
            // The hook is taken out before it is called. A hook that sends may get its own handler
            // called again inside that send; run() then finds nothing and the recursion ends. The
            // local copy also keeps the function alive while it runs, even if a new hook is set
            // meanwhile.
            const std::function<void()> hook = std::move(m_hook);
            // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
            m_hook = nullptr;
            hook();
        }
    }

private:
    std::function<void()> m_hook;
};

// A listener whose handler runs a hook once (after logging).
class CHookedListener : public CValueListener, public COnceHook {
public:
    using CValueListener::CValueListener;
    void onMsgValue(const MSGI::CMsgValue& message) override
    {
        // Logging comes first, so the line for this message stands before anything the hook
        // causes.
        CValueListener::onMsgValue(message);
        run();
    }
};

// The handler changes the receiver list while the channel is walking through it. A position kept
// by mere index would skip a receiver when an earlier one leaves and repeat one when another is
// inserted in front.
TEST_F(ChannelTest, synchronousHandlerChangingTheReceivers_neitherSkipsNorRepeatsAReceiver)
{
    OMThread* low = makeOwnerThread("LOW", 25);
    OMThread* middle = makeOwnerThread("MID", 13);
    struct SCase {
        const char* what;
        // Which receiver's handler acts (0 = a, 1 = b) and what it does with
        // a, b, c and d (d starts detached; made on `dThread`, so it sorts
        // before a, b, c on "LOW" and after them on "MID").
        int actor;
        bool dBeforeTheOthers;
        std::function<void(CHookedListener& a, CHookedListener& b, CHookedListener& d)> act;
        Strings expected;
    };
    // A receiver that leaves before its turn gets nothing, and one that has had its turn is not
    // affected. A receiver added in front of the current position misses this message, while one
    // added behind it still gets it.
    const std::vector<SCase> cases = {
        {"a detaches itself", 0, false, [](auto& a, auto&, auto&) { a.detach(); }, {"a:x=1", "b:x=1", "c:x=1"}},
        {"b detaches a", 1, false, [](auto& a, auto&, auto&) { a.detach(); }, {"a:x=1", "b:x=1", "c:x=1"}},
        {"a detaches b", 0, false, [](auto&, auto& b, auto&) { b.detach(); }, {"a:x=1", "c:x=1"}},
        {"a attaches d in front", 0, true, [](auto&, auto&, auto& d) { d.attach(); }, {"a:x=1", "b:x=1", "c:x=1"}},
        {"a attaches d at the end",
         0,
         false,
         [](auto&, auto&, auto& d) { d.attach(); },
         {"a:x=1", "b:x=1", "c:x=1", "d:x=1"}},
    };
    for (const SCase& c : cases) {
        // New for each case and declared before the listeners, which refer to it and are destroyed
        // first.
        CEventLog log;
        auto a = makeOn<CHookedListener>(middle, "a", log);
        auto b = makeOn<CHookedListener>(middle, "b", log);
        auto third = makeOn<CHookedListener>(middle, "c", log);
        auto d = makeOn<CHookedListener>(c.dBeforeTheOthers ? low : middle, "d", log);
        // A receiver is attached from its construction, so d has to be taken off the channel
        // before the send.
        d->detach();
        for (CHookedListener* listener : {a.get(), b.get(), third.get(), d.get()}) {
            // This includes d: if it is attached during the send, its line must also be written
            // before the log is compared, as there is no settle().
            listener->setSynchronous(true);
        }
        CHookedListener& actor = c.actor == 0 ? *a : *b;
        // The hook holds references to objects of this round only. It runs inside the send below,
        // while they all still exist.
        actor.setHook([&] { c.act(*a, *b, *d); });

        m_sender.sendMsgValue("x", 1);

        EXPECT_EQ(log.get(), c.expected) << c.what;
    }
}

// One send serves both kinds of receiver: the synchronous handler has finished when send()
// returns, while the queued one has not even begun.
TEST_F(ChannelTest, receiver_handlesOnItsOwnThreadAfterTheSend_synchronousOneDuringIt)
{
    OMThread* worker = makeOwnerThread("WRK", 10);
    OMThread* other = makeOwnerThread("OTH", 10);
    auto queued = makeOn<CValueListener>(worker, "queued", m_log);
    auto immediate = makeOn<CValueListener>(other, "immediate", m_log);
    immediate->setSynchronous(true);
    OMOSEventFlag& release = makeFlag();
    // The worker is busy, so its delivery waits in its queue.
    postTo(worker, [&release] { release.wait(); });

    bool delivered = false;
    auto* message = new MSGI::CMsgValue();
    message->setValueName("v");
    // A null target addresses the receivers of the channel in general. The flag reports true
    // although one delivery is only queued: being accepted by the queue counts.
    m_sender.send(message, nullptr, &delivered);
    // Taken before the release, so it shows only what happened during the send.
    const Strings atReturn = m_log.get();
    release.signal();
    settle();

    EXPECT_TRUE(delivered);
    EXPECT_EQ(atReturn, (Strings{"immediate:v=0"}));
    EXPECT_EQ(m_log.get(), (Strings{"immediate:v=0", "queued:v=0"}));
    EXPECT_EQ(queued->getHandlerThread(), worker);
    // The synchronous handler ran on the sending (test) thread.
    EXPECT_EQ(immediate->getHandlerThread(), nullptr);
}

// The worker may already be handling early messages while later ones are still being sent; the
// order must hold all the same.
TEST_F(ChannelTest, messagesReachOneReceiver_inSendingOrder)
{
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto listener = makeOn<CValueListener>(worker, "r", m_log);
    for (int i = 0; i < 20; ++i) {
        m_sender.sendMsgValue("n", i);
    }
    settle();

    Strings expected;
    for (int i = 0; i < 20; ++i) {
        expected.push_back("r:n=" + std::to_string(i));
    }
    EXPECT_EQ(m_log.get(), expected);
}

// A receiver paired with a sender is left out when that sender sends, so an object that does both
// does not hear itself. Messages of another sender still arrive.
TEST_F(ChannelTest, pairedSender_doesNotReachItsReceiver)
{
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto paired = makeOn<CValueListener>(worker, "paired", m_log);
    paired->setSynchronous(true);
    paired->setPairedSender(&m_sender);
    CValueSender stranger;
    traceValueChannelAtInfo();

    CConsoleCapture console;
    // The flags start with the opposite of the expected answer, so a send that failed to write
    // them would be noticed.
    bool fromPaired = true;
    auto* own = new MSGI::CMsgValue();
    const std::uint32_t ownSequence = m_sender.send(own, nullptr, &fromPaired);
    bool fromStranger = false;
    stranger.send(new MSGI::CMsgValue(), nullptr, &fromStranger);
    const Strings lines = console.takeLines();

    EXPECT_FALSE(fromPaired);
    EXPECT_TRUE(fromStranger);
    // The only line comes from the stranger's message. Its name was never set and its value is 0,
    // hence nothing before the equals sign.
    EXPECT_EQ(m_log.get(), (Strings{"paired:=0"}));
    // The sequence number ties the line to the paired sender's message. The next check makes sure
    // that the stranger's send printed no such line.
    EXPECT_EQ(countContaining(lines, "CMsgValue/Info/In> " + std::to_string(ownSequence) + " No receiver!"), 1u);
    EXPECT_EQ(countContaining(lines, "No receiver!"), 1u);
}

TEST_F(ChannelTest, sendWithoutReceiver_answersFalseAndTracesNoReceiver)
{
    traceValueChannelAtInfo();
    CConsoleCapture console;
    bool delivered = true;
    const std::uint32_t sequence = m_sender.send(new MSGI::CMsgValue(), nullptr, &delivered);
    const Strings lines = console.takeLines();

    EXPECT_FALSE(delivered);
    // A message gets a sequence number even when nobody receives it.
    EXPECT_NE(sequence, 0u);
    EXPECT_EQ(countContaining(lines, "CMsgValue/Info/In> " + std::to_string(sequence) + " No receiver!"), 1u);
}

// The same send as in the test before, at the normal trace level: the caller still learns of the
// failure through the flag, but nothing is printed.
TEST_F(ChannelTest, noReceiverLine_onlyAtInfo)
{
    CConsoleCapture console;
    bool delivered = true;
    m_sender.send(new MSGI::CMsgValue(), nullptr, &delivered);
    EXPECT_FALSE(delivered);
    EXPECT_TRUE(console.takeLines().empty());
}

// All three listeners share a thread and a channel, so only the target given to send() sets b
// apart.
TEST_F(ChannelTest, target_isTheOnlyReceiverReached)
{
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto a = makeOn<CValueListener>(worker, "a", m_log);
    auto b = makeOn<CValueListener>(worker, "b", m_log);
    auto c = makeOn<CValueListener>(worker, "c", m_log);

    bool delivered = false;
    m_sender.send(new MSGI::CMsgValue(), b.get(), &delivered);
    settle();

    EXPECT_TRUE(delivered);
    EXPECT_EQ(m_log.get(), (Strings{"b:=0"}));
}

// A target that is off the channel is not replaced by another receiver: a is attached and still
// gets nothing.
TEST_F(ChannelTest, targetThatIsDetached_isNoReceiver)
{
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto a = makeOn<CValueListener>(worker, "a", m_log);
    auto b = makeOn<CValueListener>(worker, "b", m_log);
    b->detach();

    bool delivered = true;
    m_sender.send(new MSGI::CMsgValue(), b.get(), &delivered);
    settle();

    EXPECT_FALSE(delivered);
    EXPECT_TRUE(m_log.get().empty());
}

TEST_F(ChannelTest, detachedReceiver_getsNothingUntilAttachedAgain)
{
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto listener = makeOn<CValueListener>(worker, "r", m_log);
    listener->detach();
    // Detaching and attaching twice must be the same as doing it once. If the second attach added
    // another entry, "on" would be logged twice and the receiver count would be 2.
    listener->detach();
    m_sender.sendMsgValue("off", 1);
    listener->attach();
    listener->attach();
    m_sender.sendMsgValue("on", 2);
    // The message sent while detached is gone for good; attaching again does not deliver it
    // afterwards.
    settle();

    EXPECT_EQ(m_log.get(), (Strings{"r:on=2"}));
    EXPECT_EQ(MSGI::CMsgValue::getClassChannel().getReceiverCount(), 1u);
}

TEST_F(ChannelTest, receiverAndSender_leaveTheirChannelWithTheirObject)
{
    MSGI::IMsgChannel& channel = MSGI::CMsgValue::getClassChannel();
    // The fixture's own sender is already counted here, so the extra one must make it senders + 1.
    const std::size_t senders = channel.getSenderCount();
    OMThread* worker = makeOwnerThread("WRK", 10);
    {
        auto listener = makeOn<CValueListener>(worker, "r", m_log);
        CValueSender extra;
        EXPECT_EQ(channel.getReceiverCount(), 1u);
        EXPECT_EQ(channel.getSenderCount(), senders + 1);
    }
    EXPECT_EQ(channel.getReceiverCount(), 0u);
    EXPECT_EQ(channel.getSenderCount(), senders);
}

TEST_F(ChannelTest, receiverMadeOnTheTestThread_isAContractBreach)
{
    // The test thread is no framework thread.
    CValueListener listener("nowhere", m_log);
    // The constructor reports the missing framework thread as an assertion and does not stop the
    // program, so the test can compare the report.
    EXPECT_EQ(assertions(), (std::vector<std::pair<std::string, std::int32_t>>{{"IMsgReceiverThread", 41}}));
}

// Both receivers get the same message object, so one pool block serves them. It is freed only when
// the slower of the two has finished.
TEST_F(ChannelTest, sharedMessage_returnsToItsPoolAfterTheLastReceiver)
{
    OMThread* worker = makeOwnerThread("WRK", 10);
    OMThread* slow = makeOwnerThread("SLW", 20);
    auto a = makeOn<CValueListener>(worker, "a", m_log);
    auto b = makeOn<CValueListener>(slow, "b", m_log);
    MMU::CUntypedMemPool& pool = MSGI::CMsgValue::getClassPool();
    const std::uint32_t freeBefore = pool.getFreeCount();
    OMOSEventFlag& release = makeFlag();
    postTo(slow, [&release] { release.wait(); });

    m_sender.sendMsgValue("s", 1);
    // Returns although the slow thread is parked: the worker has finished by now, and the
    // remaining delivery waits in a queue.
    settle();
    const std::uint32_t freeWhileOneWaits = pool.getFreeCount();
    release.signal();
    settle();

    EXPECT_EQ(m_log.get(), (Strings{"a:s=1", "b:s=1"}));
    // One block is in use, not two. The receiver that has finished no longer matters; the waiting
    // one keeps the message alive.
    EXPECT_EQ(freeWhileOneWaits, freeBefore - 1);
    EXPECT_EQ(pool.getFreeCount(), freeBefore);
}

// A message carries the event of one queued delivery inside it; further
// deliveries under way at the same time take events from the event pool.
TEST_F(ChannelTest, queuedDeliveries_oneInsideTheMessage_furtherOnesFromTheEventPool)
{
    OMThread* first = makeOwnerThread("ONE", 10);
    OMThread* second = makeOwnerThread("TWO", 20);
    auto a = makeOn<CValueListener>(first, "a", m_log);
    auto b = makeOn<CValueListener>(second, "b", m_log);
    MMU::CUntypedMemPool& events = MSGI::evMSGIReceive::getClassPool();
    MMU::CUntypedMemPool& messages = MSGI::CMsgValue::getClassPool();
    const std::uint32_t eventsBefore = events.getFreeCount();
    const std::uint32_t messagesBefore = messages.getFreeCount();
    OMOSEventFlag& releaseFirst = makeFlag();
    OMOSEventFlag& releaseSecond = makeFlag();
    postTo(first, [&releaseFirst] { releaseFirst.wait(); });
    postTo(second, [&releaseSecond] { releaseSecond.wait(); });
    settle();

    auto* message = new MSGI::CMsgValue();
    message->setValueName("m");
    {
        // Keeps the message alive between the sends. Without this reference it would go back to
        // its pool after the last delivery and could not be sent a second time.
        const MSGI::CMsgRef kept(message);
        // Two receivers need two events: one lies inside the message, so the pool gives only the
        // other and its free count drops by one.
        m_sender.send(message);
        const std::uint32_t eventsForOneSend = events.getFreeCount();
        // The event inside the message is still waiting in a queue, so this delivery needs one
        // from the pool too, and the count is now two below the start.
        m_sender.send(message, a.get());  // again, while the first delivery waits
        const std::uint32_t eventsForTheSecondSend = events.getFreeCount();
        releaseFirst.signal();
        releaseSecond.signal();
        settle();
        // With the earlier deliveries done, the message's own event can be used again and the pool
        // is left alone.
        m_sender.send(message, a.get());  // once more, all deliveries done
        const std::uint32_t eventsForTheThirdSend = events.getFreeCount();
        settle();

        EXPECT_EQ(eventsForOneSend, eventsBefore - 1) << "two receivers, one event from the pool";
        EXPECT_EQ(eventsForTheSecondSend, eventsBefore - 2);
        EXPECT_EQ(eventsForTheThirdSend, eventsBefore) << "the message's own event is free again";
        EXPECT_EQ(message->getRefCount(), 1) << "only the test's reference is left";
    }
    EXPECT_EQ(events.getFreeCount(), eventsBefore);
    EXPECT_EQ(messages.getFreeCount(), messagesBefore);
    // Three sends reached a, two of them aimed at it alone; b was served only by the first.
    EXPECT_EQ(countContaining(m_log.get(), "a:m="), 3u);
    EXPECT_EQ(countContaining(m_log.get(), "b:m="), 1u);
}

// A delivery refused by a full queue gives the message's own event back.
TEST_F(ChannelTest, refusedDelivery_freesTheMessagesOwnEvent)
{
    OMThread* blocked = makeOwnerThread("BLK", 10);
    auto stuck = makeOn<CValueListener>(blocked, "stuck", m_log);
    // The listener has to be attached before this call, because the queue is filled with messages
    // for it.
    OMOSEventFlag& release = holdAndFill(blocked);
    auto* message = new MSGI::CMsgValue();
    message->setValueName("late");
    // Lets the same message be sent again after the refusal, which is how the test finds out
    // whether its own event is free.
    const MSGI::CMsgRef kept(message);
    {
        CConsoleCapture console;
        bool delivered = true;
        m_sender.send(message, nullptr, &delivered);
        EXPECT_FALSE(delivered);
        // The refused delivery must drop its reference as well, leaving only the one held here.
        EXPECT_EQ(message->getRefCount(), 1);
    }
    release.signal();
    settle();
    // The thread is parked again, now with an empty queue, so the next delivery is accepted but
    // still waiting when the pool is looked at.
    OMOSEventFlag& releaseAgain = makeFlag();
    postTo(blocked, [&releaseAgain] { releaseAgain.wait(); });
    settle();
    MMU::CUntypedMemPool& events = MSGI::evMSGIReceive::getClassPool();
    const std::uint32_t eventsBefore = events.getFreeCount();
    m_sender.send(message);
    // Had the refusal left the message's own event marked as in use, this send would have taken
    // one from the pool and the count would be one lower.
    EXPECT_EQ(events.getFreeCount(), eventsBefore) << "the message's own event carries the delivery";
    releaseAgain.signal();
    settle();

    EXPECT_EQ(countContaining(m_log.get(), "stuck:late="), 1u);
}

// A channel of this class holds on to the last message it sent, so one pool block stays in use
// between sends.
TEST_F(ChannelTest, keptLastMessage_livesUntilTheNextOneReplacesIt)
{
    class CKeptListener : public CMsgTSTKept::CMsgTSTKeptReceiver {
    public:
        void onMsgTSTKept(const CMsgTSTKept& /*message*/) override {}
    };
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto listener = makeOn<CKeptListener>(worker);
    CMsgTSTKept::CMsgTSTKeptSender sender;
    MMU::CUntypedMemPool& pool = CMsgTSTKept::getClassPool();

    sender.sendMsgTSTKept(1);
    settle();
    // The channel (static, like the pool) may still keep one from an earlier
    // test; from here on exactly one block is the kept message.
    const std::uint32_t freeWithOneKept = pool.getFreeCount();
    {
        // Held only within this block. If the reference lived on past the next send, the first
        // message could not return to its pool and the free count below would be one too low.
        MSGI::CMsgRef last = listener->getLastMessage();
        ASSERT_TRUE(last);
        EXPECT_EQ(static_cast<const CMsgTSTKept&>(*last).getCount(), 1);
        // The channel's reference and this one: the receiver is done with it.
        EXPECT_EQ(last->getRefCount(), 2);
    }
    sender.sendMsgTSTKept(2);
    settle();

    // The second message took a block and the first gave one back, so the count is unchanged.
    EXPECT_EQ(pool.getFreeCount(), freeWithOneKept);
    MSGI::CMsgRef last = listener->getLastMessage();
    ASSERT_TRUE(last);
    EXPECT_EQ(static_cast<const CMsgTSTKept&>(*last).getCount(), 2);
    EXPECT_FALSE(m_log.size());
}

// A reset goes back to the program's start, where no channel has sent
// anything: a kept message of an earlier system is neither read as the
// latest state nor holds its pool block.
TEST_F(ChannelTest, keptLastMessage_isForgottenWhenDeliveryIsReset)
{
    CMsgTSTKept::CMsgTSTKeptSender sender;
    MMU::CUntypedMemPool& pool = CMsgTSTKept::getClassPool();
    // No receiver is attached in this test: the channel keeps its last message even when nobody
    // gets it.
    sender.sendMsgTSTKept(1);
    settle();
    ASSERT_TRUE(CMsgTSTKept::getClassChannel().getLastMessage());
    const std::uint32_t freeWithOneKept = pool.getFreeCount();

    MSGI::resetMessageDelivery();
    EXPECT_FALSE(CMsgTSTKept::getClassChannel().getLastMessage());
    // The block of the forgotten message is free again, one more than before the reset.
    EXPECT_EQ(pool.getFreeCount(), freeWithOneKept + 1);

    // Delivery has to be started again after a reset before the next send.
    MSGI::startMessageDelivery();
    sender.sendMsgTSTKept(2);
    settle();
    const MSGI::CMsgRef last = CMsgTSTKept::getClassChannel().getLastMessage();
    ASSERT_TRUE(last);
    EXPECT_EQ(static_cast<const CMsgTSTKept&>(*last).getCount(), 2);
}

// The two receivers are on different threads and only one of them is stuck. The full queue costs
// that one the message and must not keep it from the other.
TEST_F(ChannelTest, fullReceiverQueue_losesTheMessageForThatReceiverOnly)
{
    OMThread* blocked = makeOwnerThread("BLK", 10);
    OMThread* open = makeOwnerThread("FRE", 10);
    auto stuck = makeOn<CValueListener>(blocked, "stuck", m_log);
    auto fine = makeOn<CValueListener>(open, "fine", m_log);
    fine->setSynchronous(true);
    OMOSEventFlag& release = makeFlag();
    postTo(blocked, [&release] { release.wait(); });
    settle();
    // A static count shared by all receivers, so only its increase says anything about this test.
    const std::uint32_t lostBefore = MSGI::IMsgReceiverThread::getLostMessageCount();
    const std::size_t capacity = blocked->getQueueCapacity();

    for (std::size_t i = 0; i < capacity; ++i) {
        m_sender.sendMsgValue("q", 0);
    }
    CConsoleCapture console;
    // The refusal is reported by the send itself, so both lines are there before the blocked
    // thread is released.
    m_sender.sendMsgValue("lost", 1);
    const Strings lines = console.takeLines();
    release.signal();
    settle();

    EXPECT_EQ(MSGI::IMsgReceiverThread::getLostMessageCount(), lostBefore + 1);
    EXPECT_EQ(lines, (Strings{"MSGI/FatalError/Default> Eventqueue of MsgReceiverThread: BLK is FULL!",
                              "MSGI/FatalError/Default> Cant send Msg: CMsgValue"}));
    // Losing a message this way is printed as a fatal error but does not raise an assertion.
    EXPECT_TRUE(assertions().empty());
    const Strings log = m_log.get();
    // All the messages that filled the queue are still handled once the thread goes on.
    EXPECT_EQ(countContaining(log, "stuck:q=0"), capacity);
    EXPECT_EQ(countContaining(log, "stuck:lost"), 0u);
    EXPECT_EQ(countContaining(log, "fine:lost=1"), 1u);
}

// A receiver whose thread is stopping loses the message without the
// full-queue lines: one Warning names the stopping, and no loss to a full
// queue is counted.
TEST_F(ChannelTest, receiverOnAStoppingThread_isReportedAsStoppingNotAsFull)
{
    OMThread* stopping = makeOwnerThread("STP", 10);
    auto gone = makeOn<CValueListener>(stopping, "gone", m_log);
    // The listener was made while the thread still ran and stays attached, so the send below does
    // find it and fails only when it tries to queue the message.
    stopping->stop();
    const std::uint32_t lostBefore = MSGI::IMsgReceiverThread::getLostMessageCount();
    CConsoleCapture console;
    m_sender.sendMsgValue("late", 1);
    const Strings lines = console.takeLines();

    EXPECT_EQ(lines,
              (Strings{"MSGI/Warning/Default> MsgReceiverThread: STP is stopping: Msg not delivered: CMsgValue"}));
    EXPECT_EQ(MSGI::IMsgReceiverThread::getLostMessageCount(), lostBefore);
    EXPECT_EQ(countContaining(m_log.get(), "gone:late"), 0u);
    EXPECT_TRUE(assertions().empty());
    gone.reset();
}

TEST_F(ChannelTest, fullQueueOfTheOnlyReceiver_isReportedAsNotDelivered)
{
    OMThread* blocked = makeOwnerThread("BLK", 10);
    auto stuck = makeOn<CValueListener>(blocked, "stuck", m_log);
    OMOSEventFlag& release = holdAndFill(blocked);

    bool delivered = true;
    {
        // Keeps the lines about the full queue off the console; they are not compared here.
        CConsoleCapture console;
        m_sender.send(new MSGI::CMsgValue(), nullptr, &delivered);
    }
    release.signal();
    settle();

    // Where the only receiver could not take the message, the caller gets the same answer as with
    // no receiver at all.
    EXPECT_FALSE(delivered);
}

TEST_F(ChannelTest, movedReceiver_takesLaterMessagesOnItsNewThread_andKeepsItsPlaceInTheOrder)
{
    OMThread* urgent = makeOwnerThread("URG", 5);
    OMThread* relaxed = makeOwnerThread("REL", 25);
    auto listener = makeOn<CValueListener>(urgent, "moved", m_log);
    m_sender.sendMsgValue("before", 1);
    // The first message must be handled before the move, so that it is still seen on the old
    // thread.
    settle();
    EXPECT_EQ(listener->getHandlerThread(), urgent);

    listener->moveToThread(relaxed);
    m_sender.sendMsgValue("after", 2);
    settle();

    EXPECT_EQ(m_log.get(), (Strings{"moved:before=1", "moved:after=2"}));
    EXPECT_EQ(listener->getHandlerThread(), relaxed);
    EXPECT_EQ(listener->getDeliveryThread(), relaxed);
    // The place in the delivery order is settled by the thread the receiver was made on. Moving
    // changes where the handler runs but not when its turn comes, so the key still matches the old
    // thread and not the new one.
    EXPECT_EQ(listener->getPriorityKey(), urgent->getPriority());
    EXPECT_NE(listener->getPriorityKey(), relaxed->getPriority());
    EXPECT_TRUE(assertions().empty());
}

// Both calls are refused with the same report, and the receiver goes on taking its messages on the
// worker.
TEST_F(ChannelTest, moveToNoThreadOrTheMainThread_isAContractBreach_andTheBindingStays)
{
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto listener = makeOn<CValueListener>(worker, "r", m_log);

    listener->moveToThread(nullptr);
    listener->moveToThread(OMThread::getMainThread());

    EXPECT_EQ(assertions(), (std::vector<std::pair<std::string, std::int32_t>>{{"IMsgReceiverThread", 70},
                                                                               {"IMsgReceiverThread", 70}}));
    EXPECT_EQ(listener->getDeliveryThread(), worker);
}

TEST_F(ChannelTest, classDroppedOnAnEmptyPool_reachesNobodyWhileItsPoolHasNoFreeBlock)
{
    class CDroppableListener : public CMsgTSTDroppable::CMsgTSTDroppableReceiver {
    public:
        explicit CDroppableListener(CEventLog& log) : m_log(log) {}
        void onMsgTSTDroppable(const CMsgTSTDroppable& message) override
        {
            m_log.add("got " + std::to_string(message.getCount()));
        }

    private:
        CEventLog& m_log;
    };
    OMThread* blocked = makeOwnerThread("BLK", 10);
    auto listener = makeOn<CDroppableListener>(blocked, m_log);
    CMsgTSTDroppable::CMsgTSTDroppableSender sender;
    OMOSEventFlag& release = makeFlag();
    postTo(blocked, [&release] { release.wait(); });
    settle();
    // The numbers below depend on a pool of three blocks that are all free at the start.
    ASSERT_EQ(CMsgTSTDroppable::getClassPool().getFreeCount(), 3u);

    // The queued deliveries hold their messages, so the pool empties: the
    // message that takes the last block finds none free and is dropped (its
    // block comes back at once), and so is the next one.
    CConsoleCapture console;
    // The elements of a braced list are evaluated from left to right, so the messages are sent in
    // the order 1, 2, 3, 4.
    const std::vector<bool> delivered = {sender.sendMsgTSTDroppable(1), sender.sendMsgTSTDroppable(2),
                                         sender.sendMsgTSTDroppable(3), sender.sendMsgTSTDroppable(4)};
    const Strings lines = console.takeLines();
    release.signal();
    settle();

    // Messages 1 and 2 wait in the queue and hold two of the three blocks. Message 3 takes the
    // last one and is dropped, which frees it, so message 4 meets the same situation.
    EXPECT_EQ(delivered, (std::vector<bool>{true, true, false, false}));
    const std::string dropLine = "MSGI/Warning/Default> Pool CMsgTSTDroppable is full, msg is ignored and not sent";
    EXPECT_EQ(lines, (Strings{dropLine, dropLine}));
    EXPECT_EQ(m_log.get(), (Strings{"got 1", "got 2"}));
    EXPECT_EQ(CMsgTSTDroppable::getClassPool().getFreeCount(), 3u);
}

}  // namespace
}  // namespace msgtest

namespace msgtest {
namespace {

// A synchronous receiver of the kept message class that runs a hook once.
class CHookedKeptListener : public CMsgTSTKept::CMsgTSTKeptReceiver, public COnceHook {
public:
    // Only the hook matters to the tests, so the message is neither read nor logged.
    void onMsgTSTKept(const CMsgTSTKept& /*message*/) override { run(); }
};

// Two synchronous receivers that each send on the other's channel from their
// handler: run on two threads at once, each could hold its channel's lock and
// wait for the other's. The lock-order trace reports it from the orders
// alone, here with the two sends one after the other, once for the pair.
TEST_F(ChannelTest, sendsInsideSynchronousHandlers_inBothChannelOrders_areReportedOnce)
{
#if defined(__SANITIZE_THREAD__)
    // The test takes the two channel locks in both orders on purpose, which
    // ThreadSanitizer's own lock-order check reports as well.
    GTEST_SKIP() << "the deliberate lock-order inversion is ThreadSanitizer's report too";
#endif
    OMThread* worker = makeOwnerThread("WRK", 13);
    auto valueListener = makeOn<CHookedListener>(worker, "v", m_log);
    auto keptListener = makeOn<CHookedKeptListener>(worker);
    valueListener->setSynchronous(true);
    keptListener->setSynchronous(true);
    CMsgTSTKept::CMsgTSTKeptSender keptSender;
    // The class channels live as long as the process: orders an earlier run
    // of this test recorded (a repeat) are forgotten, so the pair is new.
    MSGI::CLockOrderTrace::forget(MSGI::CMsgValue::getClassChannel());
    MSGI::CLockOrderTrace::forget(CMsgTSTKept::getClassChannel());
    const std::size_t reportsBefore = MSGI::CLockOrderTrace::getReportCount();
    // The hook runs once and is therefore set anew on each call. It sends on the kept channel
    // while the send on the value channel is still under way, which gives the order value, then
    // kept.
    const auto valueThenKept = [&] {
        valueListener->setHook([&] { keptSender.sendMsgTSTKept(1); });
        m_sender.sendMsgValue("x", 1);
    };
    // The opposite order. The value listener has no hook left at this point, so the inner send
    // ends the chain.
    const auto keptThenValue = [&] {
        keptListener->setHook([&] { m_sender.sendMsgValue("y", 2); });
        keptSender.sendMsgTSTKept(2);
    };

    // Each run gets a thread of its own and is joined at once. The two orders never overlap, so
    // they cannot block each other, and the hooks need no lock.
    std::thread(valueThenKept).join();
    std::thread(valueThenKept).join();
    EXPECT_EQ(MSGI::CLockOrderTrace::getReportCount(), reportsBefore) << "one order alone is safe";
    std::thread(keptThenValue).join();
    EXPECT_EQ(MSGI::CLockOrderTrace::getReportCount(), reportsBefore + 1);
    // Both orders are known by now, so repeating either of them must not add a report.
    std::thread(keptThenValue).join();
    std::thread(valueThenKept).join();

    EXPECT_EQ(MSGI::CLockOrderTrace::getReportCount(), reportsBefore + 1);
    EXPECT_EQ(traceController().takeAssertionsOf("CLockOrderTrace"), 1U);
    // The value listener logs x when the value message is the outer send and y when it is the
    // inner one: two runs, two runs, one run.
    EXPECT_EQ(m_log.get(), (Strings{"v:x=1", "v:x=1", "v:y=2", "v:y=2", "v:x=1"}));
}

// A synchronous handler that sends on its own channel again takes a lock the
// thread holds already (it is recursive): nothing to report.
TEST_F(ChannelTest, sendInsideASynchronousHandler_onItsOwnChannel_isNotReported)
{
    OMThread* worker = makeOwnerThread("WRK", 13);
    auto listener = makeOn<CHookedListener>(worker, "v", m_log);
    listener->setSynchronous(true);
    const std::size_t reportsBefore = MSGI::CLockOrderTrace::getReportCount();
    // The inner send calls this same handler again. The hook is already used up by then, so there
    // is one message "again" and no endless chain.
    listener->setHook([&] { m_sender.sendMsgValue("again", 2); });

    m_sender.sendMsgValue("x", 1);

    EXPECT_EQ(MSGI::CLockOrderTrace::getReportCount(), reportsBefore);
    // The outer message is logged before the hook sends, so its line stands first although its
    // handler returns last.
    EXPECT_EQ(m_log.get(), (Strings{"v:x=1", "v:again=2"}));
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
}  // namespace msgtest
