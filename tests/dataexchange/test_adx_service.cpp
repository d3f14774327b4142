// The data-exchange service on a stand-in link and the manual clock: command and notification cycles, time-outs, and their state sequences.
#include "AdxFormat.h"
#include "HostLinkFormat.h"
#include "CAdxFakeLink.h"

#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "ADX/CADXInputStream.h"
#include "ADX/CADXParamHandler.h"
#include "ADX/CCmdBase.h"
#include "ADX/CCommandFactory.h"
#include "ADX/CService.h"
#include "ADX/ADXEvents.h"
#include "MMU/CUntypedMemPool.h"
#include "MSGI/CMsgRef.h"
#include "MSGI/CMsgValue.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/COutsideDoor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Tests compare whole rendered messages, so a reply with an extra field, a changed code or a
// second message beside it fails the comparison.
const std::string kStatusTrue = "Status { Result \"true\" Message 0 }";
// What the state 0 queued in SetUp renders as; a later test queues 1 and gets "Unknown".
const std::string kStarted = "MachineState { State \"Started\" }";

// Answers at once with "Status" "true".
class CSyncCommand final : public ADX::CCmdBase {
public:
    // The reply is complete when execute returns, and isAsynchronous is not overridden, so the
    // service goes from ProcessCommand straight on to SendReply without waiting for notifyDone.
    bool execute() override
    {
        buildStatusReply(m_reply, true);
        return true;
    }
    std::string getName() const override { return "TestSync"; }
};

// Fails at once with code 17.
class CFailingCommand final : public ADX::CCmdBase {
public:
    bool execute() override
    {
        // No reply is written here. The code set before returning false comes back to the host as
        // "Message 17" in the status sent on the CommandExecutionError path.
        setErrorCode(17);
        return false;
    }
    std::string getName() const override { return "TestFail"; }
};

// Completes when the test says so (as a storage device would, from its thread).
class CAsyncCommand final : public ADX::CCmdBase {
public:
    // True means no more than that the work has started; m_reply is still unwritten at this point
    // and is filled in notifyDone.
    bool execute() override { return true; }
    // Keeps the service in ProcessCommand after execute has returned, until notifyDone is called,
    // another message comes in or 10000 ms have passed.
    bool isAsynchronous() const override { return true; }
    std::string getName() const override { return "TestAsync"; }
    void notifyDone(std::int32_t code) override
    {
        // The reply has to be written before the base class is told: CCmdBase::notifyDone reports
        // the completion, and the service may send m_reply from its own thread at once. For
        // another code nothing is written here, and the host gets "false" with that code, for
        // example 16.
        if (code == 0) {
            buildStatusReply(m_reply, true);
        }
        CCmdBase::notifyDone(code);
    }
};

// Sends a value message when it starts (through the door of the host's
// commands), then runs the test's hook; completes when the test says so.
class CSendingAsyncCommand final : public ADX::CCmdBase {
public:
    // Static because the factory creates the command and the test has no object to set it on. The
    // hook outlives a single command, so a test that stores a lambda with references to its locals
    // must set it back to nullptr before it ends.
    static inline std::function<void()> afterStart;

    bool execute() override
    {
        // The result of the send is not looked at: execute returns true even when the door refuses
        // the message. That the command still fails is what the refusal test checks.
        MSGI::CMsgValue::CMsgValueSender sender;
        sender.sendMsgValue("started", 1.0);
        // Runs on the service's thread inside execute, after the send. Work the hook posts to that
        // same thread can therefore start only once execute has returned.
        if (afterStart) {
            afterStart();
        }
        return true;
    }
    bool isAsynchronous() const override { return true; }
    std::string getName() const override { return "TestSendingAsync"; }
    void notifyDone(std::int32_t code) override
    {
        if (code == 0) {
            buildStatusReply(m_reply, true);
        }
        CCmdBase::notifyDone(code);
    }
};

// One factory function for the test commands, in the form addCommand takes. They have no
// arguments, so the input, its length and the context stay unused. The caller takes over the new
// object; shared_from_this, which a test below uses, needs it to be held by a shared_ptr.
template <typename T>
ADX::CCmdBase* create(const MMU::CRcPtr<ADX::CADXInputStream>& /*input*/, std::int64_t /*payloadLength*/,
                      const ADX::SCommandContext& /*context*/)
{
    return new T();
}

// A record with an empty payload, framed as the host would send it; the name alone selects the
// command in the factory.
std::string command(const std::string& name)
{
    return hostlink::frameAdx(hostlink::adxRecord(name, ""));
}

// Has the shape of the service's own replies, a "Status" record with a "Result" inside, but
// without "Message". Sent when no notification is outstanding, it is looked up like a command and
// found invalid.
std::string acknowledgement(const std::string& result)
{
    return hostlink::frameAdx(hostlink::adxRecord("Status", hostlink::adxRecord("Result", result)));
}

// Runs the service on a thread of its own while the test plays the host through m_port. Service
// calls go through runOn so that they happen on the service's thread, settle lets pending work
// finish, and time-outs come when a test calls advance.
class AdxService : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The recorder sees other reactive objects too; "adx" marks the lines of the service, and
        // entered() picks its states by that prefix.
        m_recorder.setLabeller([](const OMReactive& reactive) {
            return std::string(reactive.getReactiveName()) == "CService" ? "adx" : "";
        });
        m_thread = makeOwnerThread("ADX", 20);
        // The service gets the address of m_protocol, so the protocol has to stay alive until
        // TearDown has destroyed the service.
        m_service = makeOn<ADX::CService>(m_thread, m_thread, &m_protocol, nullptr);
        // The commands are registered before evADXStart is posted, so the first message the
        // service fetches already finds them.
        runOn(m_thread, [&] {
            ADX::CCommandFactory& factory = m_service->getCommandFactory();
            factory.addCommand("TestSync", &create<CSyncCommand>);
            factory.addCommand("TestFail", &create<CFailingCommand>);
            factory.addCommand("TestAsync", &create<CAsyncCommand>);
            factory.addCommand("TestSendingAsync", &create<CSendingAsyncCommand>);
        });
        // Looked up after the service has been built. If there is no port, the fatal assertion in
        // SetUp keeps the test body from running with a null pointer.
        m_port = m_protocol.port(4);
        ASSERT_NE(m_port, nullptr);
        // As the manager's initialise step does.
        runOn(m_thread, [&] { m_service->queueMachineState(0); });
    }
    void TearDown() override
    {
        // The service is destroyed on the thread it runs on, while that thread still exists;
        // settle then lets left-over work finish before the base fixture is torn down.
        destroyOn(m_thread, m_service);
        settle();
        MessageThreadsFixture::TearDown();
    }

    // Starts the service and acknowledges the start notification.
    void startAndAcknowledge()
    {
        // Leaves the service idle in AcceptCommand, with the start notification taken from the
        // port and the recorder empty, so that a test sees just its own messages and states. A
        // failing ASSERT in here leaves this helper, not the calling test.
        start();
        ASSERT_EQ(sent(), Lines{kStarted});
        hostSends(acknowledgement("true"));
        m_recorder.take();
    }
    void start()
    {
        runOn(m_thread, [&] { m_service->post(new ADX::evADXStart()); });
    }
    void hostSends(const std::string& message)
    {
        // Once settle has returned, the service has reacted to the message, and sent() and
        // entered() can be read without a race.
        m_port->hostSends(message);
        settle();
    }
    // Takes the messages out of the port: a second call gives those sent since the first, and a
    // call whose result is ignored would lose them.
    Lines sent() { return adxtest::describeAll(m_port->takeSent()); }
    // The states entered since the last call, in order.
    Lines entered()
    {
        Lines states;
        for (const std::string& line : m_recorder.take()) {
            // rfind with position 0 is a prefix test. The prefix has 11 characters, so "adx: Enter
            // Online" becomes "Online". Transition, Exit and Drop lines are thrown away with the
            // rest, as take() empties the recorder.
            if (line.rfind("adx: Enter ", 0) == 0) {
                states.push_back(line.substr(11));
            }
        }
        return states;
    }
    void completeCurrent(std::int32_t code)
    {
        // The pointer is read on the service's thread, but notifyDone is called from the test's
        // thread, as a storage device would do it. The pointer is not owning: it holds as long as
        // the command stays the current one.
        ADX::CCmdBase* current = nullptr;
        runOn(m_thread, [&] { current = m_service->getCurrentCommand(); });
        ASSERT_NE(current, nullptr);
        current->notifyDone(code);
        settle();
    }
    void changeParameter(std::uint16_t id, std::int32_t value)
    {
        // Sent from the test's thread. The settle behind it makes the service take one change
        // before the next is sent, so the order of two changes is fixed.
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
        sender.sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(id, new PARI::CVariant(value))));
        settle();
    }

    CStateRecorder m_recorder;
    OMThread* m_thread{nullptr};
    // Declared before m_service and so destroyed after it, because the service keeps using this
    // link.
    adxtest::CAdxFakeProtocol m_protocol;
    std::unique_ptr<ADX::CService> m_service;
    // Borrowed from m_protocol and not deleted here.
    adxtest::CAdxFakePort* m_port{nullptr};
};

TEST_F(AdxService, startsWithTheStartNotification_andAnAcknowledgementEndsItsCycle)
{
    // An event that comes before the start is dropped, not kept for later. The machine state
    // queued in SetUp does not depend on it and is sent after the start all the same.
    EXPECT_EQ(m_recorder.take(), (Lines{"adx: Enter Constructed", "adx: Drop evADXCommandReceived#2804"}));
    start();
    EXPECT_EQ(sent(), Lines{kStarted});
    hostSends(acknowledgement("true"));
    EXPECT_TRUE(sent().empty());
    // The states from AcceptCommand to CheckResponse lie inside Online, which is not left between
    // them. The end of a cycle leaves Online and enters it again, which leads back to
    // AcceptCommand, where the next queued item or host message is looked for.
    EXPECT_EQ(m_recorder.take(), (Lines{
                                     "adx: Transition Constructed->Running",
                                     "adx: Exit Constructed",
                                     "adx: Enter Running",
                                     "adx: Enter Online",
                                     "adx: Enter AcceptCommand",
                                     "adx: Transition AcceptCommand->CreateNotificationCommand",
                                     "adx: Exit AcceptCommand",
                                     "adx: Enter CreateNotificationCommand",
                                     "adx: Transition CreateNotificationCommand->SendNotification",
                                     "adx: Exit CreateNotificationCommand",
                                     "adx: Enter SendNotification",
                                     "adx: Transition SendNotification->CheckResponse",
                                     "adx: Exit SendNotification",
                                     "adx: Enter CheckResponse",
                                     "adx: Transition CheckResponse->Online",
                                     "adx: Exit CheckResponse",
                                     "adx: Exit Online",
                                     "adx: Enter Online",
                                     "adx: Enter AcceptCommand",
                                 }));
}

TEST_F(AdxService, aCommandWhileIdle_isFetchedExecutedAndAnswered)
{
    startAndAcknowledge();
    hostSends(command("TestSync"));
    EXPECT_EQ(sent(), Lines{kStatusTrue});
    EXPECT_EQ(m_recorder.take(), (Lines{
                                     "adx: Transition AcceptCommand->FetchCommand",
                                     "adx: Exit AcceptCommand",
                                     "adx: Enter FetchCommand",
                                     "adx: Transition FetchCommand->ProcessCommand",
                                     "adx: Exit FetchCommand",
                                     "adx: Enter ProcessCommand",
                                     "adx: Transition ProcessCommand->SendReply",
                                     "adx: Exit ProcessCommand",
                                     "adx: Enter SendReply",
                                     "adx: Transition SendReply->Online",
                                     "adx: Exit SendReply",
                                     "adx: Exit Online",
                                     "adx: Enter Online",
                                     "adx: Enter AcceptCommand",
                                 }));
    hostSends(command("TestFail"));
    EXPECT_EQ(sent(), Lines{"Status { Result \"false\" Message 17 }"});
    // A failure falls back to Running, the state around Online, so both are entered again; after a
    // success the list above shows Online alone being entered again.
    EXPECT_EQ(entered(),
              (Lines{"FetchCommand", "ProcessCommand", "CommandExecutionError", "Running", "Online", "AcceptCommand"}));
}

TEST_F(AdxService, anAcknowledgementWithoutANotification_isDropped_andTheNextCommandIsServed)
{
    startAndAcknowledge();
    hostSends(acknowledgement("true"));
    // The stray status goes through FetchCommand like a command, but InvalidCommand sends nothing.
    // A reply would itself be a status, answering an answer.
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(entered(), (Lines{"FetchCommand", "InvalidCommand", "Running", "Online", "AcceptCommand"}));
    hostSends(command("TestSync"));
    EXPECT_EQ(sent(), Lines{kStatusTrue});
}

TEST_F(AdxService, anAcknowledgementSayingFalse_endsTheNotificationCycleAsTrueDoes)
{
    start();
    EXPECT_EQ(sent(), Lines{kStarted});
    hostSends(acknowledgement("false"));
    // "Constructed" heads the list because start() does not empty the recorder; tests that begin
    // with startAndAcknowledge do not see it.
    EXPECT_EQ(entered(), (Lines{"Constructed", "Running", "Online", "AcceptCommand", "CreateNotificationCommand",
                                "SendNotification", "CheckResponse", "Online", "AcceptCommand"}));
    hostSends(command("TestSync"));
    EXPECT_EQ(sent(), Lines{kStatusTrue});
}

TEST_F(AdxService, noAcknowledgementWithin1000ms_takesItOfflineFor2000ms_thenACommandSentMeanwhileIsServed)
{
    start();
    EXPECT_EQ(sent(), Lines{kStarted});
    m_recorder.take();
    // The wait for the acknowledgement ends at exactly 1000 ms, and the 2000 ms offline begin at
    // that moment.
    advance(1000);
    EXPECT_EQ(entered(), (Lines{"ResponseTimeout", "Offline"}));
    hostSends(command("TestSync"));
    // 1990 ms is 10 ms short of the offline time; the advance by 10 below completes the 2000.
    advance(1990);
    EXPECT_TRUE(sent().empty()) << "nothing is fetched while offline";
    advance(10);
    EXPECT_EQ(sent(), Lines{kStatusTrue});
    // The waiting command is found on coming back online, without a new message from the host. The
    // start notification that was not acknowledged is not sent again: the one message above is the
    // command's reply.
    EXPECT_EQ(entered(), (Lines{"Online", "AcceptCommand", "FetchCommand", "ProcessCommand", "SendReply", "Online",
                                "AcceptCommand"}));
}

TEST_F(AdxService, anAnswerOtherThanStatus_takesItOffline)
{
    start();
    EXPECT_EQ(sent(), Lines{kStarted});
    hostSends(command("TestSync"));
    EXPECT_TRUE(sent().empty());
    // The wrong answer leads to Offline at once, without the 1000 ms running out. TestSync is a
    // known command, yet it is consumed as the answer and not executed, so nothing was sent for
    // it.
    EXPECT_EQ(entered(), (Lines{"Constructed", "Running", "Online", "AcceptCommand", "CreateNotificationCommand",
                                "SendNotification", "CheckResponse", "Offline"}));
}

TEST_F(AdxService, aCommandThatDoesNotCompleteIn10000ms_getsNoReply_andTheNextIsServed)
{
    startAndAcknowledge();
    hostSends(command("TestAsync"));
    advance(9990);
    EXPECT_TRUE(sent().empty());
    // 9990 and 10 make the 10000 ms at which the service gives up waiting. The host is told
    // nothing; the states below are the visible effect.
    advance(10);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(entered(), (Lines{"FetchCommand", "ProcessCommand", "TimeOutError", "CommandTimeout", "Running", "Online",
                                "AcceptCommand"}));
    hostSends(command("TestSync"));
    EXPECT_EQ(sent(), Lines{kStatusTrue});
}

TEST_F(AdxService, aCommandDoneAfterItsTimeout_whileStillCurrent_isAnsweredFromCommandExecutionError)
{
    startAndAcknowledge();
    hostSends(command("TestAsync"));
    advance(10000);
    // Called to throw away the states of the time-out, so that the check below begins with the
    // completion.
    entered();
    // After the time-out the service is idle but still holds the command until the next one is
    // fetched. That is why getCurrentCommand finds it here and its reply still goes out, by way of
    // CommandExecutionError although the code is 0.
    completeCurrent(0);
    EXPECT_EQ(sent(), Lines{kStatusTrue});
    EXPECT_EQ(entered(), (Lines{"CommandExecutionError", "Running", "Online", "AcceptCommand"}));
}

// A storage request still out keeps its command alive; its late answer is
// no answer to the command the service has taken up since.
TEST_F(AdxService, aCommandCompletingAfterTheNextWasFetched_isNotAnswered)
{
    startAndAcknowledge();
    hostSends(command("TestAsync"));
    std::shared_ptr<ADX::CCmdBase> abandoned;
    // Stands for the reference an outstanding storage request holds; without it the command could
    // be gone once TestSync takes its place.
    runOn(m_thread, [&] { abandoned = m_service->getCurrentCommand()->shared_from_this(); });
    advance(10000);
    hostSends(command("TestSync"));
    EXPECT_EQ(sent(), Lines{kStatusTrue});
    entered();
    abandoned->notifyDone(0);
    settle();
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(entered().empty());
    // This may be the last reference, so it is dropped on the service's thread and the command is
    // destroyed there rather than on the test's thread.
    runOn(m_thread, [&] { abandoned.reset(); });
}

// A completion already on its way when the next command was fetched (its
// thread took the callback just before the service let the command go, and
// posts now) answers nothing: the next command is answered when it
// completes itself.
TEST_F(AdxService, aCompletionOnItsWayWhenTheNextCommandIsFetched_doesNotAnswerTheNext)
{
    startAndAcknowledge();
    hostSends(command("TestAsync"));
    std::uint64_t first = 0;
    // The serial tells one started command from the next. It is read while the command is current,
    // and the check against 0 makes sure it was really given one.
    runOn(m_thread, [&] { first = m_service->getCurrentCommand()->getDoneSerial(); });
    ASSERT_NE(first, 0U);
    advance(10000);
    hostSends(command("TestAsync"));
    std::uint64_t second = 0;
    runOn(m_thread, [&] { second = m_service->getCurrentCommand()->getDoneSerial(); });
    EXPECT_NE(second, first);
    entered();
    // Reports the first command's serial while the second is current, skipping notifyDone, which
    // no longer reaches the service for a command it let go. If the service did not compare
    // serials, TestAsync's second run would be taken as finished here.
    static_cast<ADX::IAdxDoneCallback&>(*m_service).commandDone(first, true);
    settle();
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(entered().empty());
    // The second command is still waiting and is answered by its own completion, so the stale
    // report has not used up or ended its wait.
    completeCurrent(0);
    EXPECT_EQ(sent(), Lines{kStatusTrue});
}

// A command whose message the door refuses is answered as failed, from a
// reply of its own: the command's work may still go on on another thread (a
// storage device answering), and what that completion writes is neither
// sent with the failure nor afterwards. The completion here comes between
// the refusal and the failure reply: the service's thread is held there.
TEST_F(AdxService, aCommandWhoseMessageIsRefused_isAnsweredFalse_andItsLaterCompletionIsNoReply)
{
    startAndAcknowledge();
    MMU::CUntypedMemPool& pool = MSGI::CMsgValue::getClassPool();
    std::vector<MSGI::CMsgRef> held;
    // Takes messages until just the door's reserve is left. With 50 free and a reserve of 10, for
    // example, 40 are held, and the next send through the door is refused although the pool is not
    // empty.
    while (pool.getFreeCount() > TCSI::COutsideDoor::reserveOf(pool)) {
        held.emplace_back(MSGI::CMsgValue::create(true));
    }
    OMOSEventFlag& reached = makeFlag();
    OMOSEventFlag& release = makeFlag();
    // The lambda refers to flags and other locals of this test, so it is removed again further
    // down, before they go.
    CSendingAsyncCommand::afterStart = [&] {
        // Posted instead of waited for on the spot: execute has to return first. The thread then
        // stops behind the refusal but ahead of the failure reply.
        postTo(m_thread, [&] {
            reached.signal();
            release.wait();
        });
    };
    m_port->hostSends(command("TestSendingAsync"));
    reached.wait();
    // The service's thread waits in the work posted behind the command's start.
    ADX::CCmdBase* const current = m_service->getCurrentCommand();
    // The current command was read without runOn, because work given to the held thread would not
    // run before the release below.
    ASSERT_NE(current, nullptr);
    // Makes the command write a "true" status into its own reply while the service's thread is
    // held. The single "false" expected below shows that this reply is not the one sent.
    current->notifyDone(0);
    release.signal();
    settle();
    CSendingAsyncCommand::afterStart = nullptr;
    // A refusal sets no error code, hence "Message 0" beside "false".
    EXPECT_EQ(sent(), Lines{"Status { Result \"false\" Message 0 }"});
    EXPECT_EQ(entered(),
              (Lines{"FetchCommand", "ProcessCommand", "CommandExecutionError", "Running", "Online", "AcceptCommand"}));
    // Gives the messages back to the pool, which then has more than the reserve free again.
    held.clear();
    hostSends(command("TestSync"));
    EXPECT_EQ(sent(), Lines{kStatusTrue});
}

TEST_F(AdxService, aMessageDuringACommand_isReadAndDropped)
{
    startAndAcknowledge();
    hostSends(command("TestAsync"));
    hostSends(command("TestSync"));
    EXPECT_TRUE(sent().empty());
    // The early message ends the running command as well: neither of the two is answered, and the
    // service is idle again without waiting for the time-out.
    EXPECT_EQ(entered(),
              (Lines{"FetchCommand", "ProcessCommand", "EarlyCommand", "Running", "Online", "AcceptCommand"}));
    hostSends(command("TestSync"));
    EXPECT_EQ(sent(), Lines{kStatusTrue});
}

TEST_F(AdxService, anAsynchronousCommand_isAnsweredWhenItCompletes)
{
    startAndAcknowledge();
    hostSends(command("TestAsync"));
    EXPECT_TRUE(sent().empty());
    completeCurrent(0);
    EXPECT_EQ(sent(), Lines{kStatusTrue});
    hostSends(command("TestAsync"));
    completeCurrent(16);
    EXPECT_EQ(sent(), Lines{"Status { Result \"false\" Message 16 }"});
}

TEST_F(AdxService, twoChangesOfAListenedParameterDuringACommand_giveOneParameterDataOnceIdle)
{
    startAndAcknowledge();
    runOn(m_thread, [&] { EXPECT_TRUE(m_service->getParamHandler().listen(475)); });
    hostSends(command("TestAsync"));
    entered();
    changeParameter(475, 5);
    // Nobody listens to 476, so it is missing from the data sent below.
    changeParameter(476, 9);
    changeParameter(475, 7);
    EXPECT_TRUE(sent().empty());
    completeCurrent(0);
    // The reply goes first and the data follows without a new request. Parameter 475 appears once
    // with its last value: 5 was replaced by 7 while the command ran. The blank in "7 " belongs to
    // the text form of a number.
    EXPECT_EQ(sent(), (Lines{kStatusTrue, "ParameterData { Parameter { Id 475 Value \"7 \" } }"}));
    hostSends(acknowledgement("true"));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(entered(), (Lines{"SendReply", "Online", "AcceptCommand", "CreateNotificationCommand", "SendNotification",
                                "CheckResponse", "Online", "AcceptCommand"}));
}

TEST_F(AdxService, queuedNotificationsGoBeforeParameters_eachAwaitingItsAcknowledgement)
{
    startAndAcknowledge();
    runOn(m_thread, [&] {
        EXPECT_TRUE(m_service->getParamHandler().listen(475));
        EXPECT_TRUE(m_service->getParamHandler().listen(31));
    });
    hostSends(command("TestAsync"));
    changeParameter(475, 5);
    changeParameter(31, 3);
    runOn(m_thread, [&] { m_service->queueMachineState(1); });
    completeCurrent(0);
    // The machine state was queued last but goes out first, and the parameter data is held back
    // until the host has acknowledged it.
    EXPECT_EQ(sent(), (Lines{kStatusTrue, "MachineState { State \"Unknown\" }"}));
    hostSends(acknowledgement("true"));
    // The parameters are listed by id, 31 before 475, although 475 changed first; both fit into
    // one message.
    EXPECT_EQ(sent(), (Lines{"ParameterData { Parameter { Id 31 Value \"3 \" } Parameter { Id 475 Value \"5 \" } }"}));
    hostSends(acknowledgement("true"));
    EXPECT_TRUE(sent().empty());
}

// The acknowledgement may be there before the service waits for it (here
// even before the start, whose announcement nobody fetched): it is announced
// again when the client is armed for it.
TEST_F(AdxService, anAcknowledgementAlreadyWaiting_isTakenWhenTheNotificationIsSent)
{
    hostSends(acknowledgement("true"));
    start();
    EXPECT_EQ(sent(), Lines{kStarted});
    // The clock is not advanced in this test, so reaching Online again can come from the waiting
    // acknowledgement alone, not from a time-out.
    EXPECT_EQ(entered(), (Lines{"Constructed", "Running", "Online", "AcceptCommand", "CreateNotificationCommand",
                                "SendNotification", "CheckResponse", "Online", "AcceptCommand"}));
}

// A quick host acknowledges the notification and sends its next command
// before the service has even armed the client after sending: the command is
// still served once the acknowledgement ended the exchange, not announced
// while the acknowledgement is checked (where it would be read and dropped).
TEST_F(AdxService, aCommandRightBehindAnEarlyAcknowledgement_isServed)
{
    // Both messages are laid into the link by the send itself, so they are there before the
    // service can get ready for an answer.
    m_port->answerNextSendWith({acknowledgement("true"), command("TestSync")});
    start();
    EXPECT_EQ(sent(), (Lines{kStarted, kStatusTrue}));
    // What matters is that FetchCommand comes after the second Online. If the command were
    // announced during CheckResponse, it would be used up there and kStatusTrue would be missing.
    EXPECT_EQ(entered(), (Lines{"Constructed", "Running", "Online", "AcceptCommand", "CreateNotificationCommand",
                                "SendNotification", "CheckResponse", "Online", "AcceptCommand", "FetchCommand",
                                "ProcessCommand", "SendReply", "Online", "AcceptCommand"}));
}

}  // namespace
