// The id-based message bus: priorities, accepted ids, clients on their own threads, and the bridge to the typed production-test messages.
#include "MessagesFixture.h"
#include "MessagesTestTypes.h"

#include "MSB/CMsgBus.h"
#include "MSB/CMsgBusMGR.h"
#include "MSBI/CEbyStitchData.h"
#include "MSBI/CMsgAppModeStarted.h"
#include "MSBI/CMsgBusClient.h"
#include "MSBI/CMsgEbyRecalculateStitchData.h"
#include "MSBI/CMsgEbyRecalculateStitchDataResult.h"
#include "MSBI/CMsgHandler.h"
#include "MSBI/CMsgPTUserConfirmed.h"
#include "MSBI/CMsgSrcCommand.h"
#include "MSBI/CMsgSrcResponse.h"
#include "MSBI/CMsgUIMessageBoxResult.h"
#include "MSBI/IMsgBus.h"
#include "MSBI/IMsgBusMGR.h"
#include "SRCI/CMsgSRCTestCommand.h"
#include "SRCI/CMsgSRCTestResponse.h"
#include "SRCI/CMsgSRCTestUserConfirmed.h"
#include "THM/CThreadMGR.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace msgtest {
namespace {

using Strings = std::vector<std::string>;

// Logs "<name>:<message>" for the bus messages it is notified of.
class CLoggingHandler : public MSBI::CMsgHandler {
public:
    CLoggingHandler(std::string name, CEventLog& log) : m_name(std::move(name)), m_log(log) {}

    const char* getName() const override { return m_name.c_str(); }
    void onMsgSrcCommand(const MSBI::CMsgSrcCommand& message) override
    {
        add("command " + std::to_string(message.getCommand()));
        // The hook runs after the command's own line is logged, so whatever the hook logs comes
        // behind that line. It stays set, so it runs again for a further command.
        if (m_onCommand) {
            m_onCommand();
        }
    }
    void onMsgSrcResponse(const MSBI::CMsgSrcResponse& message) override
    {
        add("response " + std::to_string(message.getResponse()));
    }
    void onMsgAppModeStarted(const MSBI::CMsgAppModeStarted& message) override
    {
        add("mode " + std::to_string(message.getRunMode()) + "/" + std::to_string(message.getSubMode()));
    }
    void onMsgUIMessageBoxResult(const MSBI::CMsgUIMessageBoxResult& message) override
    {
        add("box " + std::to_string(message.getResult()));
    }
    void onMsgPTUserConfirmed(const MSBI::CMsgPTUserConfirmed& message) override
    {
        add("confirmed " + std::to_string(message.getConfirmation()));
    }
    // False means the call changed nothing, as for a second subscribe() or a second unsubscribe().
    // The two outcomes get different texts so that a test can tell them apart in the log.
    void onSubscribed(bool added) override { add(added ? "subscribed" : "already subscribed"); }
    void onUnsubscribed(bool removed) override { add(removed ? "unsubscribed" : "not subscribed"); }

    void acceptIds(std::initializer_list<std::int32_t> ids)
    {
        for (std::int32_t id : ids) {
            setAcceptedId(id, true);
        }
    }
    void setOnCommand(std::function<void()> hook) { m_onCommand = std::move(hook); }

protected:
    void add(const std::string& text) { m_log.add(m_name + ":" + text); }

private:
    std::string m_name;
    // Several handlers, and typed listeners on other threads, write to the same log, which gives
    // the tests one common order of events. The log has to outlive the handler.
    CEventLog& m_log;
    std::function<void()> m_onCommand;
};

// A client: its notifications run on its own thread.
class CLoggingClient : public MSBI::CMsgBusClient {
public:
    CLoggingClient(OMThread* thread, CEventLog& log) : MSBI::CMsgBusClient(thread), m_log(log) {}

    const char* getName() const override { return "client"; }
    void onMsgSrcCommand(const MSBI::CMsgSrcCommand& message) override
    {
        // This runs on the client's thread while the test reads the pointer from its own. The
        // member has no lock, so getHandlerThread() is to be read only after settle().
        m_handlerThread = OMThread::getCurrentThread();
        m_log.add("client:command " + std::to_string(message.getCommand()));
    }
    OMThread* getHandlerThread() const { return m_handlerThread; }

private:
    CEventLog& m_log;
    OMThread* m_handlerThread{nullptr};
};

// Stands on the typed side of the bridge. The fixed "typed:" prefix lets a test count deliveries
// on this side apart from the "bus:" lines that a CLoggingHandler writes to the same log.
class CCommandListener : public SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandReceiver {
public:
    explicit CCommandListener(CEventLog& log) : m_log(log) {}
    void onMsgSRCTestCommand(const SRCI::CMsgSRCTestCommand& message) override
    {
        m_log.add("typed:command " + std::to_string(message.getCommand()));
    }

private:
    CEventLog& m_log;
};

class CResponseListener : public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseReceiver {
public:
    explicit CResponseListener(CEventLog& log) : m_log(log) {}
    void onMsgSRCTestResponse(const SRCI::CMsgSRCTestResponse& message) override
    {
        m_log.add("typed:response " + std::to_string(message.getResponse()));
    }

private:
    CEventLog& m_log;
};

class CConfirmedListener : public SRCI::CMsgSRCTestUserConfirmed::CMsgSRCTestUserConfirmedReceiver {
public:
    explicit CConfirmedListener(CEventLog& log) : m_log(log) {}
    void onMsgSRCTestUserConfirmed(const SRCI::CMsgSRCTestUserConfirmed& message) override
    {
        m_log.add("typed:confirmed " + std::to_string(message.getConfirmation()));
    }

private:
    CEventLog& m_log;
};

// Puts a bus manager on its own thread around each test and installs it as the global instance.
// The tests find a bus that is created and initialised but not started: messages are delivered
// without doStart(), which only the run mode test calls.
class BusTest : public MessagesFixture {
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        m_manager = std::make_unique<MSB::CMsgBusMGR>();
        THM::CThreadMGR::getInstance()->registerOwner(m_manager.get());
        MSBI::IMsgBusMGR::setInstance(m_manager.get());
        // Both steps run on the manager's own thread, creation before initialisation. A bus that
        // is not initialised discards what it is sent, so without the second step no handler would
        // be notified.
        runOn(m_manager->getThread(), [this] {
            m_manager->doCreateSubSystem();
            m_manager->doInitialize(SYMI::CTokenRef());
        });
        // Installing a manager without a system manager is reported; not what these tests look at.
        clearAssertions();
        // A second thread next to the bus thread. Typed listeners, bus clients and the extra buses
        // of some tests live on it.
        m_worker = makeOwnerThread("WRK", 10);
    }

    // Takes SetUp back: the manager ends on its own thread, then the global instance is cleared,
    // then the manager is destroyed. The instance was set from a raw pointer, so clearing it after
    // the reset would leave it dangling for a while.
    void TearDown() override
    {
        runOn(m_manager->getThread(), [this] { m_manager->doTerminate(); });
        MSBI::IMsgBusMGR::clearInstance();
        m_manager.reset();
        MessagesFixture::TearDown();
    }

    // Valid only between SetUp and doTerminate(): after termination getMsgBus() answers null and
    // this would dereference it.
    MSBI::IMsgBus& bus() { return *m_manager->getMsgBus(); }
    // Hands over a message made with new; no test deletes one after sending it. On return the
    // handlers have run, so the log can be compared at once. Tests that must look before that call
    // bus().send() themselves.
    void send(MSBI::IMsg* message)
    {
        bus().send(message);
        settle();
    }

    std::unique_ptr<MSB::CMsgBusMGR> m_manager;
    OMThread* m_worker{nullptr};
    CEventLog m_log;
};

// Both priority-10 handlers come before priority 5, and of the two the later subscriber is served
// first: new10, old10, p5. This is neither the order of subscription nor its plain reverse by
// accident of one priority, since p5 subscribed first and is served last.
TEST_F(BusTest, handlers_areServedInDescendingPriority_newcomersBeforeTheirEquals)
{
    CLoggingHandler low("p5", m_log);
    CLoggingHandler oldTen("old10", m_log);
    CLoggingHandler newTen("new10", m_log);
    for (CLoggingHandler* handler : {&low, &oldTen, &newTen}) {
        handler->acceptIds({MSBI::CMsgSrcResponse::kId});
    }
    low.subscribe(5);
    oldTen.subscribe(10);
    newTen.subscribe(10);

    send(new MSBI::CMsgSrcResponse(3));

    EXPECT_EQ(m_log.get(), (Strings{"p5:subscribed", "old10:subscribed", "new10:subscribed", "new10:response 3",
                                    "old10:response 3", "p5:response 3"}));
    // Unsubscribing comes after the comparison, so its log lines do not count there. It must still
    // happen before the handlers go out of scope, because a handler destroyed while subscribed
    // prints a warning.
    low.unsubscribe();
    oldTen.unsubscribe();
    newTen.unsubscribe();
}

TEST_F(BusTest, subscribingTwice_keepsOneEntry)
{
    CLoggingHandler handler("h", m_log);
    handler.acceptIds({MSBI::CMsgSrcResponse::kId});
    // getHandlerCount() is called on the concrete bus, hence the cast. The count is taken as a
    // baseline, so the test holds whatever handlers the bus already has.
    const std::size_t before = static_cast<MSB::CMsgBus&>(bus()).getHandlerCount();
    handler.subscribe(3);
    // The other priority does not make this a new subscription: the handler is told "already
    // subscribed", the count stays at before + 1 and the response arrives once.
    handler.subscribe(7);
    send(new MSBI::CMsgSrcResponse(1));
    EXPECT_EQ(static_cast<MSB::CMsgBus&>(bus()).getHandlerCount(), before + 1);
    handler.unsubscribe();
    handler.unsubscribe();

    EXPECT_EQ(m_log.get(),
              (Strings{"h:subscribed", "h:already subscribed", "h:response 1", "h:unsubscribed", "h:not subscribed"}));
}

// Checks the id filter twice, first by asking acceptsId() directly and then by sending real
// messages through the bus.
TEST_F(BusTest, acceptedIds_bit40TakesEveryId_idsOutsideTheSetAreNeverAccepted)
{
    CLoggingHandler all("all", m_log);
    all.setAcceptedId(MSBI::CMsgHandler::kAllIds, true);
    CLoggingHandler one("one", m_log);
    one.setAcceptedId(MSBI::CMsgSrcCommand::kId, true);
    // Id 41 lies just above the all-ids entry at 40, and setting it must have no effect. If it
    // spilled over into 40, this handler would accept id 8 as well and the table below would fail.
    one.setAcceptedId(41, true);

    struct SCase {
        std::int32_t id;
        bool all;
        bool one;
    };
    // Id 7 is the command id, the only one that "one" accepts. The handler for all ids takes 0, 7,
    // 8 and 40, but 41 and -1 lie outside the set and are refused even there.
    for (const SCase& c : {SCase{0, true, false}, SCase{7, true, true}, SCase{8, true, false}, SCase{40, true, false},
                           SCase{41, false, false}, SCase{-1, false, false}}) {
        EXPECT_EQ(all.acceptsId(c.id), c.all) << c.id;
        EXPECT_EQ(one.acceptsId(c.id), c.one) << c.id;
    }

    // Both handlers have the same priority, and the checks below count lines instead of comparing
    // their order.
    all.subscribe(1);
    one.subscribe(1);
    send(new MSBI::CMsgSrcCommand(2));
    send(new MSBI::CMsgSrcResponse(4));
    send(new MSBI::CMsgUIMessageBoxResult(1, nullptr));
    all.unsubscribe();
    one.unsubscribe();

    const Strings log = m_log.get();
    EXPECT_EQ(countContaining(log, "all:command 2"), 1u);
    EXPECT_EQ(countContaining(log, "all:response 4"), 1u);
    EXPECT_EQ(countContaining(log, "all:box 1"), 1u);
    EXPECT_EQ(countContaining(log, "one:command 2"), 1u);
    // The text has no number, so a response with any value would be counted.
    EXPECT_EQ(countContaining(log, "one:response"), 0u);
    EXPECT_EQ(countContaining(log, "one:box"), 0u);
}

// The command starts on the typed channel, where the listener gets it directly, and the bridge
// carries it to the bus. If the bridge sent it back, the typed line would appear twice.
TEST_F(BusTest, typedCommand_reachesBusHandlersOnce_andIsNotEchoedBack)
{
    // makeOn() builds the listener on the worker, since a typed receiver has to be made on a
    // framework thread.
    auto typed = makeOn<CCommandListener>(m_worker, m_log);
    CLoggingHandler handler("bus", m_log);
    handler.acceptIds({MSBI::CMsgSrcCommand::kId});
    handler.subscribe(5);
    SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandSender sender;

    sender.sendMsgSRCTestCommand(1);
    settle();
    handler.unsubscribe();

    const Strings log = m_log.get();
    EXPECT_EQ(countContaining(log, "bus:command 1"), 1u);
    EXPECT_EQ(countContaining(log, "typed:command 1"), 1u);
}

TEST_F(BusTest, busResponse_reachesTypedReceiversOnce_andIsNotEchoedBack)
{
    auto typed = makeOn<CResponseListener>(m_worker, m_log);
    CLoggingHandler handler("bus", m_log);
    handler.acceptIds({MSBI::CMsgSrcResponse::kId});
    handler.subscribe(5);

    auto* response = new MSBI::CMsgSrcResponse(MSBI::CMsgSrcResponse::eTestPassed);
    // The source is set before the send, while the message still belongs to the test. Being the
    // source does not keep the handler from being notified: its own line is expected once below.
    response->setSource(&handler);
    send(response);
    handler.unsubscribe();

    const Strings log = m_log.get();
    EXPECT_EQ(countContaining(log, "typed:response 3"), 1u);
    EXPECT_EQ(countContaining(log, "bus:response 3"), 1u);
}

// Sends three kinds of message from either side, six cases in one log. Whichever side a message
// starts on, it must show up once as "typed:" and once as "bus:".
TEST_F(BusTest, bridge_carriesEachProductionTestMessageBothWays_onceAndWithoutEcho)
{
    auto command = makeOn<CCommandListener>(m_worker, m_log);
    auto response = makeOn<CResponseListener>(m_worker, m_log);
    auto confirmed = makeOn<CConfirmedListener>(m_worker, m_log);
    CLoggingHandler handler("bus", m_log);
    handler.acceptIds({MSBI::CMsgSrcCommand::kId, MSBI::CMsgSrcResponse::kId, MSBI::CMsgPTUserConfirmed::kId});
    handler.subscribe(5);
    SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandSender commandSender;
    SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseSender responseSender;
    SRCI::CMsgSRCTestUserConfirmed::CMsgSRCTestUserConfirmedSender confirmedSender;
    // Marks the message and returns it, so that it can be created, given a source and sent in one
    // expression.
    const auto fromHandler = [&handler](MSBI::IMsg* message) {
        message->setSource(&handler);
        return message;
    };

    struct SCase {
        const char* what;
        std::function<void()> send;
        std::string text;
    };
    const std::vector<SCase> cases = {
        {"typed command", [&] { commandSender.sendMsgSRCTestCommand(2); }, "command 2"},
        {"bus command", [&] { bus().send(fromHandler(new MSBI::CMsgSrcCommand(0))); }, "command 0"},
        {"typed response", [&] { responseSender.sendMsgSRCTestResponse(4); }, "response 4"},
        {"bus response", [&] { bus().send(fromHandler(new MSBI::CMsgSrcResponse(1))); }, "response 1"},
        {"typed confirmation", [&] { confirmedSender.sendMsgSRCTestUserConfirmed(1); }, "confirmed 1"},
        {"bus confirmation", [&] { bus().send(fromHandler(new MSBI::CMsgPTUserConfirmed(0))); }, "confirmed 0"},
    };
    for (const SCase& c : cases) {
        // The log grows over all cases, so only the entries behind this position belong to the
        // current one. In the first case the log holds just "bus:subscribed", so before is 1 and
        // added starts at the second entry.
        const std::size_t before = m_log.size();
        c.send();
        settle();
        const Strings all = m_log.get();
        const Strings added(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        EXPECT_EQ(countContaining(added, "typed:" + c.text), 1u) << c.what;
        EXPECT_EQ(countContaining(added, "bus:" + c.text), 1u) << c.what;
        // The two counts above would miss an extra line with another text or value. The total of
        // two rules that out.
        EXPECT_EQ(added.size(), 2u) << c.what;
    }
    handler.unsubscribe();
}

// A message that finds the bus queue full is dropped at the send. The sender gets an error line
// naming the message, and the messages already queued are still handled.
TEST_F(BusTest, fullBusQueue_losesTheMessageWithAnErrorLine_notAnAssertion)
{
    CLoggingHandler handler("h", m_log);
    handler.acceptIds({MSBI::CMsgSrcCommand::kId});
    handler.subscribe(1);
    OMThread* busThread = m_manager->getThread();
    OMOSEventFlag& release = makeFlag();
    // Parks the bus thread in a handler, so nothing leaves its queue until the flag is signalled.
    // The settle() that follows lets the thread take this event out first; otherwise it would
    // occupy a slot and the loop would overfill the queue by one.
    postTo(busThread, [&release] { release.wait(); });
    settle();
    const std::size_t capacity = busThread->getQueueCapacity();
    for (std::size_t i = 0; i < capacity; ++i) {
        bus().send(new MSBI::CMsgSrcCommand(0));
    }

    CConsoleCapture console;
    // The value 1 tells this message apart from the queued ones, which carry 0.
    bus().send(new MSBI::CMsgSrcCommand(1));
    // The lines are read while the bus thread is still parked: the error is printed by the send
    // itself, on the test thread.
    const Strings lines = console.takeLines();
    release.signal();
    settle();
    handler.unsubscribe();

    EXPECT_EQ(lines, (Strings{"MSB/Error/Default> EventQueue of MSB is FULL: MsgSrcCommand is lost"}));
    EXPECT_TRUE(assertions().empty());
    // Finding exactly as many commands as the queue has slots shows that none of the filling
    // messages was lost.
    EXPECT_EQ(countContaining(m_log.get(), "h:command 0"), capacity);
    EXPECT_EQ(countContaining(m_log.get(), "h:command 1"), 0u);
}

TEST_F(BusTest, handlerRemovedDuringADispatch_getsNothingMoreAndLeavesAfterIt)
{
    CLoggingHandler first("first", m_log);
    CLoggingHandler second("second", m_log);
    first.acceptIds({MSBI::CMsgSrcCommand::kId});
    second.acceptIds({MSBI::CMsgSrcCommand::kId});
    first.subscribe(10);
    second.subscribe(5);
    auto& busObject = static_cast<MSB::CMsgBus&>(bus());
    const std::size_t withBoth = busObject.getHandlerCount();
    // Runs on the bus thread in the middle of a dispatch. The second handler is removed before its
    // turn and must not be called; the first removes itself while its own handler is still
    // running.
    first.setOnCommand([&] {
        second.unsubscribe();
        first.unsubscribe();
    });

    send(new MSBI::CMsgSrcCommand(0));
    send(new MSBI::CMsgSrcCommand(1));

    // Both are told "unsubscribed" at once, inside the dispatch of command 0. Command 1 finds
    // neither of them, so no line for it appears.
    EXPECT_EQ(m_log.get(), (Strings{"first:subscribed", "second:subscribed", "first:command 0", "second:unsubscribed",
                                    "first:unsubscribed"}));
    // The count is checked after the dispatch, when both entries have left the list.
    EXPECT_EQ(busObject.getHandlerCount(), withBoth - 2);
}

TEST_F(BusTest, client_takesItsMessagesOnItsOwnThread)
{
    auto client = std::make_unique<CLoggingClient>(m_worker, m_log);
    client->setAcceptedId(MSBI::CMsgSrcCommand::kId, true);
    client->subscribe(4);

    send(new MSBI::CMsgSrcCommand(2));
    client->unsubscribe();

    // There is no "subscribed" line, because CLoggingClient overrides only the command
    // notification.
    EXPECT_EQ(m_log.get(), (Strings{"client:command 2"}));
    EXPECT_EQ(client->getHandlerThread(), m_worker);
}

// Here the bus queue has room and the client's own queue is full. The bus thread meets the full
// queue when it passes the message on, so that is where the error line comes from.
TEST_F(BusTest, clientWithAFullQueue_losesTheMessageWithAnErrorLine)
{
    auto client = std::make_unique<CLoggingClient>(m_worker, m_log);
    client->setAcceptedId(MSBI::CMsgSrcCommand::kId, true);
    client->subscribe(4);
    OMOSEventFlag& release = makeFlag();
    postTo(m_worker, [&release] { release.wait(); });
    settle();
    for (std::size_t i = 0; i < m_worker->getQueueCapacity(); ++i) {
        bus().send(new MSBI::CMsgSrcCommand(0));
    }
    // Lets the bus thread pass on all the filling messages first, so that the capture below sees
    // only the line for the extra one.
    settle();

    CConsoleCapture console;
    // The settling send() is needed: the error line is written on the bus thread and could still
    // be missing right after a plain bus().send().
    send(new MSBI::CMsgSrcCommand(1));
    const Strings lines = console.takeLines();
    release.signal();
    settle();
    client->unsubscribe();

    EXPECT_EQ(lines, (Strings{"MSBI/Error/Default> EventQueue is FULL: CMsgBusClient::dispatchMsg MsgSrcCommand  "
                              "eStep to client"}));
    EXPECT_EQ(countContaining(m_log.get(), "client:command 1"), 0u);
    EXPECT_EQ(countContaining(m_log.get(), "client:command 0"), m_worker->getQueueCapacity());
}

TEST_F(BusTest, handlerDestroyedWhileSubscribed_isUnsubscribedWithAWarning)
{
    auto& busObject = static_cast<MSB::CMsgBus&>(bus());
    const std::size_t before = busObject.getHandlerCount();
    auto handler = std::make_unique<CLoggingHandler>("gone", m_log);
    handler->subscribe(2);

    CConsoleCapture console;
    // By the time the base class reports this, the derived part of the handler is already
    // destroyed. The test therefore looks at the console and the handler count and not for an
    // "unsubscribed" line in the log.
    handler.reset();
    const Strings lines = console.takeLines();

    EXPECT_EQ(lines, (Strings{"MSBI/Warning/Default> MSBI::CMsgHandler deleted while still subscribed - handler "
                              "will be unsubscribed!"}));
    EXPECT_EQ(busObject.getHandlerCount(), before);
}

TEST_F(BusTest, start_announcesTheRunModeOfTheSystem)
{
    CLoggingHandler handler("h", m_log);
    handler.acceptIds({MSBI::CMsgAppModeStarted::kId});
    handler.subscribe(1);
    // The run mode has to be known before the start, since the start announces it: mode 1 with sub
    // mode 3 is logged as "mode 1/3". The handler subscribes before both, or it would miss the
    // message.
    runOn(m_manager->getThread(), [this] {
        m_manager->dispatchRunModeEntry(1, 3, SYMI::CTokenRef());
        m_manager->doStart();
    });
    settle();
    handler.unsubscribe();

    EXPECT_EQ(countContaining(m_log.get(), "h:mode 1/3"), 1u);
}

// Uses a second bus on the worker, next to the one of the manager. Its behaviour has started but
// it is not initialised, so command 0 is thrown away and not kept for later; only command 1
// arrives.
TEST_F(BusTest, busBeforeItsInitialisation_discardsWhatItIsSent)
{
    std::unique_ptr<MSB::CMsgBus> early;
    runOn(m_worker, [&] {
        early = std::make_unique<MSB::CMsgBus>(m_worker);
        early->startBehavior();
    });
    CLoggingHandler handler("h", m_log);
    handler.acceptIds({MSBI::CMsgSrcCommand::kId});
    // subscribeTo() names the bus; a plain subscribe() takes none and would not reach this one.
    handler.subscribeTo(*early, 1);

    early->send(new MSBI::CMsgSrcCommand(0));
    // Makes sure the worker takes command 0 while the bus is still uninitialised, and not after
    // initialize().
    settle();
    early->initialize();
    early->send(new MSBI::CMsgSrcCommand(1));
    settle();
    handler.unsubscribeFrom(*early);
    runOn(m_worker, [&] { early.reset(); });

    EXPECT_EQ(m_log.get(), (Strings{"h:subscribed", "h:command 1", "h:unsubscribed"}));
}

// A start-up that failed before the bus started still ends it: the bus and its
// bridge to the typed messages are gone, not left behind.
TEST_F(BusTest, busEndedBeforeItsBehaviourStarted_isDeletedWithItsBridge)
{
    auto& channel = SRCI::CMsgSRCTestCommand::getClassChannel();
    // The manager's bus has its own bridge on this channel, so the counts are compared with a
    // baseline. Building another bus adds one receiver, and its deletion must take that one away.
    const std::size_t before = channel.getReceiverCount();
    // A raw pointer, because terminate() makes the bus delete itself. It must not be used after
    // that call.
    MSB::CMsgBus* unstarted = nullptr;
    runOn(m_worker, [&] { unstarted = new MSB::CMsgBus(m_worker); });
    ASSERT_EQ(channel.getReceiverCount(), before + 1);

    bool ended = false;
    runOn(m_worker, [&] { ended = unstarted->terminate(); });
    settle();

    EXPECT_TRUE(ended);
    EXPECT_EQ(channel.getReceiverCount(), before);
}

TEST_F(BusTest, afterTermination_thereIsNoBusToSubscribeTo)
{
    // TearDown calls doTerminate() again after this, so a second call has to be harmless.
    runOn(m_manager->getThread(), [this] { m_manager->doTerminate(); });
    EXPECT_EQ(m_manager->getMsgBus(), nullptr);

    CLoggingHandler handler("late", m_log);
    handler.subscribe(1);

    // The subscription is refused with one reported assertion. The handler stays unsubscribed, so
    // it can go out of scope without the warning about a subscribed handler.
    EXPECT_EQ(assertions(), (std::vector<std::pair<std::string, std::int32_t>>{{"CMsgHandler", 116}}));
    EXPECT_FALSE(handler.isSubscribed());
}

// Needs no bus and therefore no fixture: the messages live on the stack and are never sent, only
// asked for their details. Command 3 and response -1 lie outside the known values and get an
// "invalid" text instead of a name.
TEST(BusMessageTest, details_nameTheValues)
{
    struct SCase {
        const MSBI::IMsg* message;
        const char* details;
    };
    const MSBI::CMsgSrcCommand stop(2);
    const MSBI::CMsgSrcCommand badCommand(3);
    const MSBI::CMsgSrcResponse failed(4);
    const MSBI::CMsgSrcResponse badResponse(-1);
    const MSBI::CMsgPTUserConfirmed cancelled(1);
    const MSBI::CMsgAppModeStarted mode(0, 0);
    for (const SCase& c : {SCase{&stop, "eStop"}, SCase{&badCommand, "invalid command"}, SCase{&failed, "eTestFailed"},
                           SCase{&badResponse, "invalid response!"},
                           SCase{&cancelled, " Confirmation: eConfirmedCancelled"}, SCase{&mode, ""}}) {
        // A fresh string for each case keeps the text of one message out of the next comparison.
        std::string text;
        c.message->writeDetails(text);
        EXPECT_EQ(text, c.details) << c.message->getName();
    }
}

TEST_F(BusTest, stitchData_isSharedByTheMessagesThatCarryIt)
{
    auto* stitches = new MSBI::CEbyStitchData(3);
    // The test takes its own reference, so that the data outlives both messages and can still be
    // asked for its count afterwards.
    stitches->addRef();
    EXPECT_EQ(stitches->getRecords().size(), 3u);
    {
        auto* request = new MSBI::CMsgEbyRecalculateStitchData();
        request->addItem(MSBI::CMsgEbyRecalculateStitchData::SItem{7, stitches});
        // The result takes the request, so it is built before the request is handed to the bus.
        auto* result = new MSBI::CMsgEbyRecalculateStitchDataResult(request, stitches);
        // One reference is the test's, one the request's and one the result's. Once both messages
        // are sent and done with, the count falls from 3 back to 1.
        EXPECT_EQ(stitches->getRefCount(), 3u);
        send(request);
        send(result);
    }
    EXPECT_EQ(stitches->getRefCount(), 1u);
    stitches->release();
}

}  // namespace
}  // namespace msgtest
