// The foot's byte link against a test UART point and the command runner against a scripted foot, on the manual clock.
#include "FootLinkFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace regulatortest {

namespace {

class LinkTest : public LinkFixture {
protected:
    // The client notes its callbacks in m_recorder, which also holds the R: and W: state lines, so
    // the tests can see where inside a transition a client is told.
    CLinkClient m_client{m_recorder};
    std::array<std::uint8_t, 4> m_buffer{};
};

TEST_F(LinkTest, AReadWithoutTimeOutEnds100msAfterReadingBegan)
{
    // No time-out is given, so the default of 100 ms applies; at 99 ms nothing may have happened
    // yet.
    step([&] { m_reader->read(m_buffer.data(), 2, &m_client); });
    EXPECT_EQ(m_recorder.take(), (Lines{"R: Transition idle->reading", "R: Exit idle", "R: Enter reading"}));
    advance(99);
    EXPECT_EQ(m_recorder.take(), Lines{});
    advance(1);
    // The client hears readTimeout before idle is entered, and after that the reader goes once
    // from Reader to Reader. That second transition resets the link: the point is closed once and
    // opened once.
    EXPECT_EQ(m_recorder.take(), (Lines{"R: Timeout reading@100", "R: Transition reading->idle", "R: Exit reading",
                                        "readTimeout", "R: Enter idle", "R: Transition Reader->Reader", "R: Exit idle",
                                        "R: Exit Reader", "R: Enter Reader", "R: Enter idle"}));
    EXPECT_EQ(m_point.m_closes, 1);
    EXPECT_EQ(m_point.m_opens, 1);

    // The time-out is measured from the entry into reading, whatever waited before.
    advance(50);
    step([&] { m_reader->read(m_buffer.data(), 2, &m_client, 30); });
    m_recorder.take();
    // One millisecond before the limit of 30 the data still counts. A timer that had also counted
    // the 50 ms spent in idle would have ended the read.
    advance(29);
    step([&] { m_point.deviceSends("ab"); });
    EXPECT_EQ(m_recorder.take(),
              (Lines{"R: Transition reading->idle", "R: Exit reading", "dataReceived", "R: Enter idle"}));
    EXPECT_EQ(std::string(m_buffer.begin(), m_buffer.begin() + 2), "ab");
}

TEST_F(LinkTest, UartErrorsRetryUpToTheLimitThenGiveUpAndClearTheCount)
{
    // Runs one failing read and returns just the streamErrorOccurred notes. true means that
    // another try is allowed, false that the reader has given up.
    auto errorDuringRead = [&](std::int32_t kind) {
        step([&] { m_reader->read(m_buffer.data(), 1, &m_client); });
        m_recorder.take();
        step([&] { m_point.lineError(kind); });
        Lines notes;
        for (const std::string& line : m_recorder.take()) {
            if (line.rfind("streamErrorOccurred", 0) == 0) {
                notes.push_back(line);
            }
        }
        return notes;
    };
    // The kind of the error does not matter to the count: 1, 3 and 3 are three errors in a row,
    // and the third one gives up and sets the count back to 0.
    EXPECT_EQ(errorDuringRead(1), Lines{"streamErrorOccurred true"});
    EXPECT_EQ(errorDuringRead(3), Lines{"streamErrorOccurred true"});
    EXPECT_EQ(errorDuringRead(3), Lines{"streamErrorOccurred false"});
    EXPECT_EQ(m_reader->getStreamErrorCount(), 0);
    EXPECT_EQ(errorDuringRead(2), Lines{"streamErrorOccurred true"});

    // A complete reply clears the count as well.
    step([&] {
        m_reader->read(m_buffer.data(), 1, &m_client);
        m_point.deviceSends("x");
    });
    EXPECT_EQ(m_reader->getStreamErrorCount(), 0);
    EXPECT_EQ(errorDuringRead(4), Lines{"streamErrorOccurred true"});
    // The five errors each reset the point; the complete reply between them does not. Five also
    // stays below the number of errors raised in one window, so the exception recorder has them
    // all.
    EXPECT_EQ(m_point.m_closes, 5);
    EXPECT_EQ(m_exceptions.m_lines.take().size(), 5U);
}

TEST_F(LinkTest, AnErrorWhileIdleResetsThePointAndRaisesTheHardwareError)
{
    // No read is pending, so the recorder shows no streamErrorOccurred; the error shows itself in
    // the reset and in the raised exception.
    step([&] { m_point.lineError(2); });
    EXPECT_EQ(m_recorder.take(), (Lines{"R: Transition Reader->Reader", "R: Exit idle", "R: Exit Reader",
                                        "R: Enter Reader", "R: Enter idle", "R: Transition Reader->Reader",
                                        "R: Exit idle", "R: Exit Reader", "R: Enter Reader", "R: Enter idle"}));
    EXPECT_EQ(m_exceptions.m_lines.take(), Lines{"Error: ZRG Serial Interface: IOPI::IUartDeviceCB::eError_Frame!"});
    EXPECT_EQ(m_point.m_closes, 1);
    EXPECT_EQ(m_point.m_opens, 1);

    // Kinds from the line are outside input: one outside the enumeration is
    // named unknown, never "None".
    for (const int kind : {77, 6, -1}) {
        step([&] { m_point.lineError(kind); });
        EXPECT_EQ(m_exceptions.m_lines.take(),
                  Lines{"Error: ZRG Serial Interface: IOPI::IUartDeviceCB::eError_Unknown!"})
            << kind;
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(LinkTest, AFloodOfLineErrorsAndNotificationsTakesNoPoolDryAndAssertsNothing)
{
    step([&] { m_reader->read(m_buffer.data(), 1, &m_client); });
    // 2000 rounds of three notifications are sent without a settle between them, so the reader's
    // thread is given no pause in which to catch up. burst % 7 gives the kinds 0 to 6, and 6 is
    // one that is named unknown.
    for (int burst = 0; burst < 2000; ++burst) {
        m_point.lineError(burst % 7);
        m_callback->dataReceived();
        m_callback->dataSent();
    }
    settle();
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
    for (const MMU::CUntypedMemPool* pool :
         {&ASL::evASLResetUartDevice::getClassPool(), &ASL::evASLRead::getClassPool()}) {
        EXPECT_FALSE(pool->wasEmptyReported()) << pool->getName();
    }
    // The reader still serves a read afterwards.
    m_recorder.take();
    step([&] {
        m_reader->read(m_buffer.data(), 1, &m_client);
        m_point.deviceSends("z");
    });
    const Lines lines = m_recorder.take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "dataReceived"), lines.end());
}

TEST_F(LinkTest, AtMostEightUartErrorsASecondAreRaisedTheRestAreCountedInOneLine)
{
    // The clock stands still, so the 20 errors fall into one window: 8 are raised and 20 - 8 = 12
    // are counted.
    for (int error = 0; error < 20; ++error) {
        step([&] { m_point.lineError(2); });
    }
    EXPECT_EQ(m_exceptions.m_lines.take().size(), ASL::CZRGReader::kRaisedPerWindow);
    advance(ASL::CZRGReader::kRaiseWindowMs);
    // The first error after the window is raised itself, and by then the 12 others have been
    // reported in one line.
    step([&] { m_point.lineError(3); });
    EXPECT_EQ(m_exceptions.m_lines.take(), Lines{"Error: ZRG Serial Interface: IOPI::IUartDeviceCB::eError_Overrun!"});
    EXPECT_EQ(aslLines(TCSI::kError, "ZRG Serial Interface: 12 further UART errors not raised"), 1U);
    // Only the raising is limited. The point is closed for all 20 errors of the first window and
    // for the one after it, 21 in all.
    EXPECT_EQ(m_point.m_closes, 21);
}

TEST_F(LinkTest, NotificationsWithoutAPendingRequestAreDropped)
{
    // Neither machine has a request pending, so both events meet idle and show up as Drop lines,
    // without a state change and without a call to the client.
    step([&] {
        m_reader->onStreamRead();
        m_writer->onStreamSent();
    });
    EXPECT_EQ(m_recorder.take(), (Lines{"R: Drop evASLOnStreamReceived#8203", "W: Drop evASLOnStreamSent#8204"}));
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

TEST_F(LinkTest, AWriteEndsWithDataSent)
{
    const std::uint8_t request = 'J';
    step([&] { m_writer->write(&request, 1, &m_client); });
    // dataSent comes while the writer is between the two states: writing is left and idle is not
    // yet entered.
    EXPECT_EQ(m_recorder.take(),
              (Lines{"W: Transition idle->writing", "W: Exit idle", "W: Enter writing", "W: Transition writing->idle",
                     "W: Exit writing", "dataSent", "W: Enter idle"}));
    EXPECT_EQ(m_point.takeWritten(), "J");
}

TEST_F(LinkTest, APrebuiltEventPostedAgainWhileQueuedIsQueuedOnce)
{
    step([&] { m_reader->read(m_buffer.data(), 1, &m_client); });
    m_recorder.take();
    // Three notifications before the reader's thread takes one.
    runOn(m_thread, [&] {
        m_reader->onStreamRead();
        m_reader->onStreamRead();
        m_reader->onStreamRead();
    });
    // If the second and third notification had been queued too, they would have met the idle
    // reader and left Drop lines, as in NotificationsWithoutAPendingRequestAreDropped.
    EXPECT_EQ(m_recorder.take(),
              (Lines{"R: Transition reading->idle", "R: Exit reading", "dataReceived", "R: Enter idle"}));
}

TEST_F(LinkTest, AfterPrepareTerminationNothingReacts)
{
    step([&] {
        m_reader->prepareTermination(m_waiter.make());
        m_writer->prepareTermination(m_waiter.make());
    });
    m_recorder.take();
    const std::uint8_t request = 'J';
    // After the termination not even Drop lines appear. The 200 ms below are twice the default
    // time-out, so a read that had started would have shown itself.
    step([&] {
        m_reader->read(m_buffer.data(), 1, &m_client);
        m_writer->write(&request, 1, &m_client);
        m_point.lineError(1);
    });
    advance(200);
    EXPECT_EQ(m_recorder.take(), Lines{});
    EXPECT_EQ(m_waiter.done(), 2);
}

// -- command runner ---------------------------------------------------------

// A foot command: writes its letter, expects one byte, the letter's answer.
class CLetterCommand : public ASL::CZrgCommand {
public:
    CLetterCommand(ASL::CZRGReader& reader, ASL::CZRGWriter& writer, char request, char answer)
        : CZrgCommand(reader, writer), m_request(static_cast<std::uint8_t>(request)), m_answer(answer)
    {
    }
    // bind comes first, because the callbacks that follow answer through the client given here.
    // The read is asked for together with the write and does not wait for dataSent, so the reader
    // is ready when the answer comes in.
    void execute(ASL::IZRGFootCB* client, ASL::IZrgCommandExecutor* executor) override
    {
        bind(client, executor);
        writer().write(&m_request, 1, this);
        reader().read(&m_reply, 1, this);
    }
    void dataReceived() override { checkReply(); }
    void checkReply() override
    {
        if (static_cast<char>(m_reply) != m_answer) {
            // The tries are counted behind failed(): the runner tests show the request written
            // again after the first and the second wrong reply, and commandFailed at the client
            // after the third. The return keeps a wrong reply from also being reported as done.
            failed(getCommandName(), static_cast<char>(m_reply));
            return;
        }
        // The client is told before finish() lets the runner go on, so commandDone stands in the
        // record before the runner's transition to idle.
        client()->commandDone();
        finish();
    }
    const char* getCommandName() const override { return "Letter"; }

private:
    // Request and reply are members because the writer and the reader get their addresses and go
    // on working after execute has returned.
    std::uint8_t m_request;
    char m_answer;
    std::uint8_t m_reply{0};
};

// Notes the three outcomes the runner tests look for and ignores the other callbacks. The name in
// front tells two clients in one recorder apart.
class CFootClient : public ASL::IZRGFootCB {
public:
    CFootClient(CStateRecorder& recorder, std::string name) : m_recorder(recorder), m_name(std::move(name)) {}
    void applicationStarted() override {}
    void commandDone() override { m_recorder.note(m_name + " commandDone"); }
    void commandFailed() override { m_recorder.note(m_name + " commandFailed"); }
    void commandTimeout() override { m_recorder.note(m_name + " commandTimeout"); }
    void downloadIsNecessary() override {}
    void fabricNotMoved() override {}
    void ledIsOn(bool /*on*/) override {}
    void modeIs(char /*mode*/) override {}
    void pageSizeIs(std::uint8_t /*size*/) override {}
    void resolutionIs(float /*resolution*/) override {}
    void xyDataIs(std::int32_t /*x*/, std::int32_t /*y*/) override {}

private:
    CStateRecorder& m_recorder;
    std::string m_name;
};

class RunnerTest : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        m_runner = std::make_unique<ASL::CCommandRunner>(m_thread);
        makeCommands();
        m_runnerRecorder.watch(*m_runner);
        m_runnerRecorder.take();
        runOn(m_thread, [&] { m_runner->startBehavior(); });
        EXPECT_EQ(m_runnerRecorder.take(), (Lines{"Enter working", "Enter idle"}));
    }

    // The runner's lines and the clients' notes (which both recorders get).
    Lines runnerLines() { return m_runnerRecorder.take(); }

    CStateRecorder m_runnerRecorder;
    void makeCommands()
    {
        // J counts as answered well with p, and H with H. Another byte, such as the a in the tests
        // below, is a wrong reply.
        m_getModeCommand = std::make_unique<CLetterCommand>(*m_reader, *m_writer, 'J', 'p');
        m_versionCommand = std::make_unique<CLetterCommand>(*m_reader, *m_writer, 'H', 'H');
        m_getMode = m_getModeCommand.get();
        m_version = m_versionCommand.get();
    }

    std::unique_ptr<CLetterCommand> m_getModeCommand;
    std::unique_ptr<CLetterCommand> m_versionCommand;
    CLetterCommand* m_getMode{nullptr};
    CLetterCommand* m_version{nullptr};
    CFootClient m_first{m_runnerRecorder, "first"};
    CFootClient m_second{m_runnerRecorder, "second"};
};

TEST_F(RunnerTest, TwoCommandsQueuedInOneStepRunOneAfterTheOther)
{
    step([&] {
        m_runner->addToCmdList(m_getMode, &m_first);
        m_runner->addToCmdList(m_version, &m_second);
    });
    EXPECT_EQ(runnerLines(), (Lines{"Transition idle->executing", "Exit idle", "Enter executing"}));
    EXPECT_EQ(m_point.takeWritten(), "J");

    // The good reply ends the first command, and the runner passes through idle before it takes
    // the waiting one. H is written only now; up to here the point has seen J alone.
    step([&] { m_point.deviceSends("p"); });
    EXPECT_EQ(runnerLines(), (Lines{"first commandDone", "Transition executing->idle", "Exit executing", "Enter idle",
                                    "Transition idle->executing", "Exit idle", "Enter executing"}));
    EXPECT_EQ(m_point.takeWritten(), "H");

    step([&] { m_point.deviceSends("H"); });
    EXPECT_EQ(runnerLines(),
              (Lines{"second commandDone", "Transition executing->idle", "Exit executing", "Enter idle"}));
    EXPECT_EQ(aslLines(TCSI::kError, ""), 0U);
}

TEST_F(RunnerTest, TwoWrongRepliesThenAGoodOneSucceedWithoutAnErrorLine)
{
    step([&] { m_runner->addToCmdList(m_getMode, &m_first); });
    runnerLines();
    // The written J is taken before each reply, which proves that a wrong reply has brought a new
    // request. For the runner the three tries remain one execution.
    for (const char* reply : {"a", "a", "p"}) {
        EXPECT_EQ(m_point.takeWritten(), "J");
        step([&] { m_point.deviceSends(reply); });
    }
    EXPECT_EQ(runnerLines(),
              (Lines{"first commandDone", "Transition executing->idle", "Exit executing", "Enter idle"}));
    EXPECT_EQ(aslLines(TCSI::kError, ""), 0U);

    // A third wrong reply fails it for good and names it.
    step([&] { m_runner->addToCmdList(m_getMode, &m_first); });
    for (int sent = 0; sent < 3; ++sent) {
        step([&] { m_point.deviceSends("a"); });
    }
    EXPECT_EQ(aslLines(TCSI::kError, "ZRG-Command execution command Letter failed. First character:a"), 1U);
    Lines lines = runnerLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "first commandFailed"), 1);
}

TEST_F(RunnerTest, ThreeTimeOutsGiveTwoInfoLinesOneErrorLineAndOneCommandTimeout)
{
    step([&] { m_runner->addToCmdList(m_getMode, &m_first); });
    // Each try waits the default 100 ms. Two time-outs are logged as information and the third as
    // an error, and the client hears one commandTimeout for the three.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(m_point.takeWritten(), "J");
        advance(100);
    }
    EXPECT_EQ(aslLines(TCSI::kInfo, "ZRG-Command execution:  Uart Timeout"), 2U);
    EXPECT_EQ(aslLines(TCSI::kError, "ZRG-Command execution:  Uart Timeout"), 1U);
    Lines lines = runnerLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "first commandTimeout"), 1);
    EXPECT_EQ(lines.back(), "Enter idle");
    advance(500);
    EXPECT_EQ(m_point.takeWritten(), "");
}

TEST_F(RunnerTest, CancelEmptiesTheQueueAndItsClientsHearNothing)
{
    step([&] {
        m_runner->addToCmdList(m_getMode, &m_first);
        m_runner->addToCmdList(m_version, &m_second);
        m_runner->addToCmdList(m_version, &m_second);
    });
    runnerLines();
    // cancel takes the runner to idle at once, although the reply to J is still due.
    step([&] { m_runner->cancel(); });
    EXPECT_EQ(runnerLines(), (Lines{"Transition executing->idle", "Exit executing", "Enter idle"}));
    EXPECT_EQ(m_runner->getWaitingCount(), 0);

    // The command in progress still ends and tells its client; nothing follows it.
    step([&] { m_point.deviceSends("p"); });
    // The finished command reports to a runner that is already idle, hence the dropped
    // evASLOnCommandExecuted.
    EXPECT_EQ(runnerLines(), (Lines{"first commandDone", "Drop evASLOnCommandExecuted#8207"}));
    advance(500);
    EXPECT_EQ(m_point.takeWritten(), "J");
}

TEST_F(RunnerTest, ACommandThatFindsTheQueueFullFailsAndIsNamed)
{
    step([&] { m_runner->addToCmdList(m_getMode, &m_first); });
    runnerLines();
    // The command in progress takes no place in the queue: one runs, 16 wait, and the next one
    // after them is refused.
    for (int queued = 0; queued < 16; ++queued) {
        step([&] { m_runner->addToCmdList(m_version, &m_second); });
    }
    step([&] { m_runner->addToCmdList(m_version, &m_first); });
    EXPECT_EQ(runnerLines(), Lines{"first commandFailed"});
    EXPECT_EQ(aslLines(TCSI::kError, "ZRG-Command queue full, command Letter not executed"), 1U);
    EXPECT_EQ(m_runner->getWaitingCount(), 16);
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

TEST_F(RunnerTest, AfterPrepareTerminationTheRunnerTakesNothing)
{
    step([&] { m_runner->prepareTermination(m_waiter.make()); });
    EXPECT_EQ(runnerLines(), (Lines{"Transition working->terminationPrepared", "Exit idle", "Exit working",
                                    "Enter terminationPrepared"}));
    // The client is not told either: after the termination a command is swallowed without
    // commandFailed.
    step([&] { m_runner->addToCmdList(m_getMode, &m_first); });
    EXPECT_EQ(runnerLines(), Lines{});
    EXPECT_EQ(m_point.takeWritten(), "");
    EXPECT_EQ(m_waiter.done(), 1);
}

}  // namespace

}  // namespace regulatortest
