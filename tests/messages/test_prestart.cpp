// Messages sent before delivery is switched on: queued in sending order, delivered at the start.
#include "MessagesFixture.h"
#include "MessagesTestTypes.h"

#include "MSGI/CMsgValue.h"
#include "MSGI/MessageDelivery.h"
#include "TCSI/TraceTypes.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace msgtest {
namespace {

using Strings = std::vector<std::string>;

// A sender with a name of its own in the send lines.
class CInjector : public CValueSender {
public:
    // Appears in a send line only while this sender is alive; the last test relies on it to tell a
    // send with its sender from one without.
    const char* getClassName() const override { return "CInjector"; }
};

// Each test decides for itself when delivery begins: a send first goes into the queue, and
// startMessageDelivery hands the queue over to the receivers.
class PreStartTest : public MessagesFixture {
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        // Comes after the base SetUp, so whatever state that leaves, the test begins with delivery
        // not started.
        MSGI::resetMessageDelivery();
    }
    void TearDown() override
    {
        // The channel belongs to the message class and not to a test, so a level raised to info by
        // one test would carry over into the next.
        MSGI::CMsgValue::getClassChannel().getTraceChannel().setCurrentLevel(TCSI::kWarning);
        MessagesFixture::TearDown();
    }

    // Returns the answer that send writes through its third argument. The message is handed over
    // to send and not deleted here. Without a target the message is meant for any listener.
    bool sendValue(const std::string& name, double value, MSGI::IMsgReceiver* target = nullptr)
    {
        auto* message = new MSGI::CMsgValue();
        message->setValueName(name);
        message->setValue(value);
        bool delivered = false;
        m_sender.send(message, target, &delivered);
        return delivered;
    }

    CEventLog m_log;
    CValueSender m_sender;
};

TEST_F(PreStartTest, sendWithReceiver_answersDeliveredAndArrivesAfterTheStartInSendingOrder)
{
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto listener = makeOn<CValueListener>(worker, "r", m_log);

    // True although nothing has arrived yet: the answer tells that a receiver was there at the
    // send, not that it has handled the message.
    EXPECT_TRUE(sendValue("a", 1));
    EXPECT_TRUE(sendValue("b", 2));
    EXPECT_TRUE(sendValue("c", 3));
    settle();
    // Still empty after settle, so the messages are really held back and not merely slow.
    EXPECT_TRUE(m_log.get().empty());

    MSGI::startMessageDelivery();
    settle();

    EXPECT_EQ(m_log.get(), (Strings{"r:a=1", "r:b=2", "r:c=3"}));
    EXPECT_TRUE(MSGI::isMessageDeliveryStarted());
}

TEST_F(PreStartTest, sendWithoutReceiver_answersNotDelivered_butReachesReceiversPresentAtTheStart)
{
    // No listener exists yet, hence false. The message is kept all the same, and the listener made
    // afterwards gets it at the start.
    EXPECT_FALSE(sendValue("early", 1));
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto listener = makeOn<CValueListener>(worker, "late", m_log);

    MSGI::startMessageDelivery();
    settle();

    EXPECT_EQ(m_log.get(), (Strings{"late:early=1"}));
}

TEST_F(PreStartTest, secondStart_findsTheQueueEmpty)
{
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto listener = makeOn<CValueListener>(worker, "r", m_log);
    sendValue("once", 1);

    MSGI::startMessageDelivery();
    // Were the queue not emptied by the first start, the log would hold "r:once=1" twice.
    MSGI::startMessageDelivery();
    settle();

    EXPECT_EQ(m_log.get(), (Strings{"r:once=1"}));
}

TEST_F(PreStartTest, messagesSentAfterTheStart_followTheQueuedOnes)
{
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto listener = makeOn<CValueListener>(worker, "r", m_log);
    sendValue("queued", 1);
    MSGI::startMessageDelivery();
    // No settle lies between the start and this send, so the start itself has to put the queued
    // message ahead of the direct one.
    sendValue("direct", 2);
    settle();

    EXPECT_EQ(m_log.get(), (Strings{"r:queued=1", "r:direct=2"}));
}

TEST_F(PreStartTest, queuedTarget_isStillTheOnlyReceiver)
{
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto a = makeOn<CValueListener>(worker, "a", m_log);
    auto b = makeOn<CValueListener>(worker, "b", m_log);
    // Both listeners sit on the same thread and take the same message type; the target has to
    // survive the queueing, or "a:t=1" would show up too.
    EXPECT_TRUE(sendValue("t", 1, b.get()));

    MSGI::startMessageDelivery();
    settle();

    EXPECT_EQ(m_log.get(), (Strings{"b:t=1"}));
}

TEST_F(PreStartTest, queuedMessage_writesASendLineAtTheSendAndAgainAtTheStart)
{
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto listener = makeOn<CValueListener>(worker, "r", m_log);
    // Send lines are written at info level; TearDown lowers the level again.
    MSGI::CMsgValue::getClassChannel().getTraceChannel().setCurrentLevel(TCSI::kInfo);

    CConsoleCapture console;
    sendValue("traced", 1);
    MSGI::startMessageDelivery();
    settle();
    const Strings lines = console.takeLines();

    // One line from the send that queues the message and one from the start that sends it on. It
    // is handled once, so there is a single "processed after" line.
    EXPECT_EQ(countContaining(lines, ">>> CMsgValueSender: "), 2u);
    EXPECT_EQ(countContaining(lines, ": processed after "), 1u);
}

// A host's injection is sent by a sender that lives only for the send: at the
// start the second send line names the class, not the deleted sender.
TEST_F(PreStartTest, queuedMessageOfASenderThatIsGone_isSentAtTheStartWithoutItsSender)
{
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto listener = makeOn<CValueListener>(worker, "r", m_log);
    MSGI::CMsgValue::getClassChannel().getTraceChannel().setCurrentLevel(TCSI::kInfo);

    CConsoleCapture console;
    {
        // No value is set, which is why the log at the end shows 0.
        auto* message = new MSGI::CMsgValue();
        message->setValueName("injected");
        auto sender = std::make_unique<CInjector>();
        // The sender dies at the end of this block while its message is still queued, so the start
        // must not reach back to it.
        sender->send(message);
    }
    MSGI::startMessageDelivery();
    settle();
    const Strings lines = console.takeLines();

    EXPECT_EQ(countContaining(lines, ">>> CInjector: "), 1u);
    EXPECT_EQ(countContaining(lines, ">>> CMsgValueSender: "), 1u);
    EXPECT_EQ(m_log.get(), (Strings{"r:injected=0"}));
}

}  // namespace
}  // namespace msgtest
