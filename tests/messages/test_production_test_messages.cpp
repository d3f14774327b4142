// The production-test messages: the words of their send lines, values outside their tables from the program and from scripts, the status of a production test, the last test state and the script command that waits for it.
#include "MessagesFixture.h"

#include "support/CScriptClient.h"
#include "support/CThreadScript.h"

#include "CMDI/CCmdExecuter.h"
#include "CMDI/CommandCreators.h"
#include "MSGI/MessageCreators.h"
#include "SERI/CObj2StringStreamer.h"
#include "SERI/CStringBufferWriter.h"
#include "SRCI/CCmdSRCCheckTestResponse.h"
#include "SRCI/CMsgSRCProductionTestStatus.h"
#include "SRCI/CMsgSRCTestCommand.h"
#include "SRCI/CMsgSRCTestResponse.h"
#include "SRCI/CMsgSRCTestUserConfirmed.h"
#include "SRCI/CommandCreators.h"
#include "SRCI/IProductionTestMGR.h"
#include "SRCI/MessageCreators.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace msgtest {
namespace {

using Strings = std::vector<std::string>;

// The service screen's senders, named in the send lines.
class CServiceScreen : public SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandSender {
public:
    const char* getClassName() const override { return "CServiceScreen"; }
};
class CTestRunner : public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseSender {
public:
    const char* getClassName() const override { return "CTestRunner"; }
};
class CConfirmButton : public SRCI::CMsgSRCTestUserConfirmed::CMsgSRCTestUserConfirmedSender {
public:
    const char* getClassName() const override { return "CConfirmButton"; }
};

// Takes the responses a script sends (a script's message needs a receiver).
class CResponseListener : public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseReceiver {
public:
    void onMsgSRCTestResponse(const SRCI::CMsgSRCTestResponse& /*message*/) override {}
};

// Takes the production-test states a script sends.
class CStatusListener : public SRCI::CMsgSRCProductionTestStatus::CMsgSRCProductionTestStatusReceiver {
public:
    void onMsgSRCProductionTestStatus(const SRCI::CMsgSRCProductionTestStatus& /*message*/) override {}
};

// Counts the commands it receives.
class CCommandCounter : public SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandReceiver {
public:
    // The handler runs on the listener's thread while the test reads the count from its own, so
    // the count is atomic.
    void onMsgSRCTestCommand(const SRCI::CMsgSRCTestCommand& /*message*/) override { received.fetch_add(1); }
    std::atomic<int> received{0};
};

// Streams an object into a string so that a test can compare where the field names stand. The
// streamer is flushed before the text is returned.
std::string describedText(SERI::IComplexType& object)
{
    std::string text;
    SERI::CStringBufferWriter writer(text);
    SERI::CObj2StringStreamer streamer(writer);
    streamer.streamComplexType(object);
    streamer.flush();
    return text;
}

// Sends come either from the program, through the sender classes above, or from a script, which
// names its messages and commands as text. Scripts run on a thread of their own, and the tests
// read how the script stands through m_client.
class ProductionTestMessages : public MessagesFixture {
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        // Scripts give their types by name, such as "CCmdMsg" or "CMsgSRCTestResponse", so the
        // creators have to be registered before the first script is loaded.
        MSGI::registerMessageCreators();
        SRCI::registerMessageCreators();
        CMDI::registerCommandCreators();
        SRCI::registerCommandCreators();
        m_scriptThread = makeOwnerThread("CMD", 10);
        // Stays for the whole test, so that a response sent by any script finds a receiver.
        m_responses = makeOn<CResponseListener>(makeOwnerThread("TST", 10));
        // The process keeps the last state from test to test: back to the start.
        CTestRunner().sendMsgSRCTestResponse(0);
        // Lets the reset response be handled before the test body starts, so it does not mix with
        // the test's own sends.
        settle();
    }
    void TearDown() override
    {
        // The script ends first, while the response listener and the script thread still exist.
        // The listener follows, and the base takes down the rest.
        finish();
        settle();
        m_responses.reset();
        for (TCSI::CTraceChannel* channel : channels()) {
            channel->setCurrentLevel(TCSI::kWarning);
        }
        MessagesFixture::TearDown();
    }
    // One list serves both raising and restoring the levels, so a channel added here is covered by
    // traceAtInfo and by TearDown alike.
    static std::vector<TCSI::CTraceChannel*> channels()
    {
        return {&SRCI::CMsgSRCTestCommand::getClassChannel().getTraceChannel(),
                &SRCI::CMsgSRCTestResponse::getClassChannel().getTraceChannel(),
                &SRCI::CMsgSRCTestUserConfirmed::getClassChannel().getTraceChannel(),
                &SRCI::CMsgSRCProductionTestStatus::getClassChannel().getTraceChannel()};
    }
    static void traceAtInfo()
    {
        for (TCSI::CTraceChannel* channel : channels()) {
            channel->setCurrentLevel(TCSI::kInfo);
        }
    }
    // Counts assertions that match in both the source name and the place in it, so an assertion
    // raised elsewhere in the same class is not mistaken for the expected one.
    std::size_t assertionCount(const std::string& file, std::int32_t line)
    {
        std::size_t count = 0;
        for (const auto& [source, at] : assertions()) {
            // The conditional takes the whole && expression as its condition: 1 is added when both
            // parts match, otherwise 0.
            count += source == file && at == line ? 1 : 0;
        }
        return count;
    }

    // Runs `commands` as one script on the script thread; how it stands.
    std::string start(const std::string& commands)
    {
        // The result is read after settle, when the threads have done what they can without the
        // clock moving. "running" therefore means that a command is waiting for time or for a
        // message.
        const bool loaded = m_script.start(testsupport::CThreadScript::composite(commands));
        settle();
        return loaded ? m_client.getResult() : "not loaded";
    }
    void finish() { m_script.finish(); }
    static std::string message(const std::string& type, const std::string& fields)
    {
        return "<Element v=\"CCmdMsg\"><Message v=\"" + type + "\">" + fields + "</Message></Element>";
    }
    static std::string response(std::int32_t value)
    {
        return message("CMsgSRCTestResponse", "<Response>" + std::to_string(value) + "</Response>");
    }
    // Empty fields leave the command with its default timeout and default response.
    static std::string check(const std::string& fields)
    {
        return "<Element v=\"CCmdSRCCheckTestResponse\">" + fields + "</Element>";
    }

    OMThread* m_scriptThread{nullptr};
    std::unique_ptr<CResponseListener> m_responses;
    testsupport::CScriptClient m_client;
    // Declared after m_client, which it is built with. The callable reads m_scriptThread when it
    // is called, not when it is made, so SetUp has to set the thread before the first script
    // starts.
    testsupport::CThreadScript m_script{m_client,
                                        [this](std::function<void()> work) { runOn(m_scriptThread, std::move(work)); }};
};

TEST_F(ProductionTestMessages, sendLines_nameTheValuesWord)
{
    traceAtInfo();
    CServiceScreen screen;
    CTestRunner runner;
    CConfirmButton button;
    CConsoleCapture console;
    // The three loops and calls go through the whole table of each message: commands 0 to 2,
    // states 0 to 4, confirmations 0 and 1.
    for (const std::int32_t command : {0, 1, 2}) {
        screen.sendMsgSRCTestCommand(command);
    }
    for (const std::uint32_t state : {0U, 1U, 2U, 3U, 4U}) {
        runner.sendMsgSRCTestResponse(state);
    }
    button.sendMsgSRCTestUserConfirmed(0);
    button.sendMsgSRCTestUserConfirmed(1);
    settle();
    Strings words;
    for (const std::string& line : console.takeLines()) {
        const std::size_t at = line.find(" >>> ");
        // Keeps the send lines on the info output and drops other trace text that the same calls
        // may produce.
        if (at != std::string::npos && line.find("/Info/Out> ") != std::string::npos) {
            // Skips the five characters of " >>> ", so a line ending in " >>> CServiceScreen:
            // Start" leaves "CServiceScreen: Start".
            words.push_back(line.substr(at + 5));
        }
    }
    EXPECT_EQ(words, (Strings{"CServiceScreen: Start", "CServiceScreen: Step", "CServiceScreen: Stop",
                              "CTestRunner: Not yet started", "CTestRunner: Running", "CTestRunner: Stepping",
                              "CTestRunner: Passed", "CTestRunner: Failed", "CConfirmButton: OK",
                              "CConfirmButton: Cancelled"}));
    // All values sent have a word, so none of the lookups complains.
    EXPECT_TRUE(assertions().empty());
}

TEST_F(ProductionTestMessages, aValueOutsideTheTable_fromTheProgram_isAnAssertion_andStillGoesOut)
{
    auto counter = makeOn<CCommandCounter>(makeOwnerThread("SRV", 10));
    CServiceScreen screen;
    // Not traced: nothing is checked.
    screen.sendMsgSRCTestCommand(3);
    settle();
    // The word is looked up for the send line; with the level below info there is no such line,
    // and the value 3 passes unnoticed.
    EXPECT_TRUE(assertions().empty());

    traceAtInfo();
    // Each of the three values lies just outside its table: 3 after commands 0 to 2, 5 after
    // states 0 to 4, and -1 before confirmation 0.
    screen.sendMsgSRCTestCommand(3);
    CTestRunner().sendMsgSRCTestResponse(5);
    CConfirmButton().sendMsgSRCTestUserConfirmed(-1);
    settle();
    // The number is the place the assertion reports in that class's source, so it has to follow
    // when code above the assertion is added or removed.
    EXPECT_EQ(assertionCount("CMsgSRCTestCommand", 198), 1u);
    EXPECT_EQ(assertionCount("CMsgSRCTestResponse", 222), 1u);
    EXPECT_EQ(assertionCount("CMsgSRCTestUserConfirmed", 196), 1u);
    // Both commands arrive, the untraced one and the one that raised the assertion: the check does
    // not hold a message back.
    EXPECT_EQ(counter->received.load(), 2);
}

TEST_F(ProductionTestMessages, aValueOutsideTheTable_fromAScript_isAnErrorLine_andStillGoesOut)
{
    auto counter = makeOn<CCommandCounter>(makeOwnerThread("SRV", 10));
    traceAtInfo();
    CConsoleCapture console;
    // The script counts as successful although 7 has no word, because the message itself was sent
    // and received.
    EXPECT_EQ(start(message("CMsgSRCTestCommand", "<Command>7</Command>")), "successful");
    const Strings lines = console.takeLines();
    EXPECT_EQ(countContaining(lines, "CMsgSRCTestCommand/Error/Default> CMsgSRCTestCommand: unknown value 7"), 1u);
    EXPECT_EQ(counter->received.load(), 1);
    // Script text is input from outside the program, so a bad value there is reported as an error
    // line and not as an assertion.
    EXPECT_TRUE(assertions().empty());
}

TEST_F(ProductionTestMessages, productionTestStatus_madeByName_showsTheTestsNameAndItsStatus)
{
    auto listener = makeOn<CStatusListener>(makeOwnerThread("SRV", 10));
    traceAtInfo();
    CConsoleCapture console;
    // One script with two messages: the first has a known test and status, the second has neither,
    // so both forms of the send line come out of a single run.
    start(message("CMsgSRCProductionTestStatus", "<Test>152</Test><IsEnabled>1</IsEnabled><Status>1</Status>") +
          message("CMsgSRCProductionTestStatus", "<Test>999</Test><IsEnabled>0</IsEnabled><Status>7</Status>"));
    const Strings lines = console.takeLines();
    EXPECT_EQ(countContaining(lines, ": Test: UserEbyTestPattern  Enabled: True  Status: eStatusPassed"), 1u);
    // A test or a status outside the tables: the number, no word.
    EXPECT_EQ(countContaining(lines, ": Test: 999  Enabled: False  Status:"), 1u);
    EXPECT_TRUE(assertions().empty());

    SRCI::CMsgSRCProductionTestStatus status;
    const std::string text = describedText(status);
    // The positions in the streamed text show the field order: Test, then IsEnabled, then Status.
    EXPECT_LT(text.find("Test="), text.find("IsEnabled=")) << text;
    EXPECT_LT(text.find("IsEnabled="), text.find("Status=")) << text;
}

TEST_F(ProductionTestMessages, lastTestState_isTheLastDeliveredResponse)
{
    // This is the response 0 that SetUp sent; without it the value would depend on the test that
    // ran before.
    EXPECT_EQ(SRCI::getLastTestResponse(), 0);
    CTestRunner runner;
    runner.sendMsgSRCTestResponse(2);
    // Read straight after the send with no settle between, so the state has to be kept by the
    // delivery and not by the listener's handler on its own thread.
    EXPECT_EQ(SRCI::getLastTestResponse(), 2);
    start(response(4));
    EXPECT_EQ(SRCI::getLastTestResponse(), 4);
}

TEST_F(ProductionTestMessages, noProductionTestControllerIsRegistered)
{
    // Null is the answer when no controller has registered, so a caller has to be ready for it.
    EXPECT_EQ(SRCI::IProductionTestMGR::getInstance(), nullptr);
}

TEST_F(ProductionTestMessages, checkTestResponse_withItsDefaults_failsAfterOneMillisecond_succeedsAtOnceOnceRunning)
{
    SRCI::CCmdSRCCheckTestResponse command;
    const std::string text = describedText(command);
    // The timeout is streamed ahead of the response.
    EXPECT_LT(text.find("TimeoutMs="), text.find("Response=")) << text;

    // The last state is still 0 from SetUp and the default response is 1, so the command cannot
    // succeed at once and waits.
    EXPECT_EQ(start(check("")), "running");
    // The clock moves by one 10 ms tick, which is more than the default limit of one millisecond.
    advance(10);
    settle();
    EXPECT_EQ(m_client.getResult(), "failed");

    // A response delivered before the command runs counts through the last state.
    EXPECT_EQ(start(response(1) + check("")), "successful");
}

TEST_F(ProductionTestMessages, checkTestResponse_withoutWaiting_failsAtOnceOnAnotherState)
{
    // A timeout of 0 means look once: the last state is 0, not 3, and the script has failed
    // without the clock moving.
    EXPECT_EQ(start(check("<TimeoutMs>0</TimeoutMs><Response>3</Response>")), "failed");
    // The response runs first in the same script and makes 3 the last state, so the single look
    // finds it.
    EXPECT_EQ(start(response(3) + check("<TimeoutMs>0</TimeoutMs><Response>3</Response>")), "successful");
}

TEST_F(ProductionTestMessages, checkTestResponse_waitsForItsState_anotherStateDoesNotEndTheWait)
{
    // A timeout of -1 sets no limit, as the minute that passes below without ending the wait
    // shows.
    EXPECT_EQ(start(check("<TimeoutMs>-1</TimeoutMs><Response>3</Response>")), "running");
    CTestRunner runner;
    runner.sendMsgSRCTestResponse(2);
    settle();
    advance(60000);
    settle();
    // Neither the other state 2 nor the 60000 ms has ended the command.
    EXPECT_EQ(m_client.getResult(), "running");
    runner.sendMsgSRCTestResponse(3);
    settle();
    EXPECT_EQ(m_client.getResult(), "successful");

    // With a limit: a stepping test does not end it before the time runs out.
    EXPECT_EQ(start(response(2) + check("<TimeoutMs>500</TimeoutMs><Response>3</Response>")), "running");
    // The same state once more: a response that does not match neither ends the wait nor starts
    // the 500 ms again.
    runner.sendMsgSRCTestResponse(2);
    settle();
    // 490 ms is the last tick before the limit, and the next 10 ms reach 500. Together the two
    // checks pin the failure to its tick.
    advance(490);
    settle();
    EXPECT_EQ(m_client.getResult(), "running");
    advance(10);
    settle();
    EXPECT_EQ(m_client.getResult(), "failed");
    // Ended: a late response reaches it no more.
    runner.sendMsgSRCTestResponse(3);
    settle();
    EXPECT_EQ(m_client.getResult(), "failed");
}

}  // namespace
}  // namespace msgtest
