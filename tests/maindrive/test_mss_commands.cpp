// The manual speed sensor's script commands on the manual clock, against a stand-in that sends the sensor's requests and records the answers and parameter requests.
#include "support/CScriptClient.h"
#include "support/CThreadScript.h"
#include "support/MessageThreadsFixture.h"
#include "CMDI/CCmdExecuter.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/CommandCreators.h"
#include "MSSI/CMsgMSSResult.h"
#include "MSSI/CMsgMSSSet.h"
#include "MSSI/CommandCreators.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/Trace.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Sends requests as the sensor does; records the answers ("result Id
// State") and the parameter requests ("change Id Value").
class CSensorStandIn : public MSSI::CMsgMSSSet::CMsgMSSSetSender,
                       public MSSI::CMsgMSSResult::CMsgMSSResultReceiver,
                       public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                       public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    CSensorStandIn()
    {
        // 271 and 272 are the ids the slider calibration test expects change requests for; a
        // request for one of them ends in onMsgPARChangeParameter.
        setServing(271, true);
        setServing(272, true);
    }
    void onMsgMSSResult(const MSSI::CMsgMSSResult& message) override
    {
        add("result " + std::to_string(message.getId()) + " " + std::to_string(message.getState()));
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        add("change " + std::to_string(message.getParameter()->getId()) + " " +
            std::to_string(message.getParameter()->getValue()->getLong()));
    }
    Strings take()
    {
        // The handlers add lines on a message thread while the test reads here, so both sides hold
        // m_lock.
        std::lock_guard<std::mutex> guard(m_lock);
        // Leaves the list empty, so a call returns just the lines added since the previous one,
        // and an empty result means that nothing was sent in between.
        return std::exchange(m_lines, {});
    }

private:
    void add(std::string line)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.push_back(std::move(line));
    }

    // Guards m_lines; add and take are the two places that touch the list.
    std::mutex m_lock;
    Strings m_lines;
};

struct SRequest {
    std::int32_t state;
    std::uint32_t value;
};

// Each case: the latest request before the command, the command, the
// requests while it runs, then the time that passes.
struct SCase {
    const char* name;
    // Sent and settled before the command starts, so it is what the command finds as the latest
    // request.
    SRequest latest;
    std::string command;
    // The script result right after the start: "running", "successful" or "failed".
    const char* atStart;
    std::vector<SRequest> requests;
    // 0 leaves the clock alone, so the end then follows from the requests and not from a time-out.
    std::uint32_t advanceMs;
    const char* end;
};

class MSSCommands : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // Both registrations come before any script is loaded, because the scripts name their
        // commands by type in the "v" attribute.
        CMDI::registerCommandCreators();
        MSSI::registerCommandCreators();
        m_scriptThread = makeOwnerThread("CMD", 10);
        m_sensorThread = makeOwnerThread("MSS", 13);
        m_sensor = makeOn<CSensorStandIn>(m_sensorThread);
    }
    void TearDown() override
    {
        finish();
        destroyOn(m_sensorThread, m_sensor);
        // The value table is a single instance shared by all tests. Parameters left in it would
        // reach the next test, and the slider calibration test needs to start with none.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        MessageThreadsFixture::TearDown();
    }
    // Loads and starts a script, then returns the state it has reached once the threads are quiet.
    // "not loaded" matches no expected result, so a script that doesn't load shows up as its own
    // message in the failed comparison.
    std::string start(const std::string& commands)
    {
        // The commands are wrapped in a composite, so several elements in one string, such as
        // get(...) + result(...), run one after the other.
        const bool loaded = m_script.start(testsupport::CThreadScript::composite(commands));
        if (!loaded) {
            return "not loaded";
        }
        settle();
        return m_client.getResult();
    }
    void finish() { m_script.finish(); }
    // A request of the sensor; its sequence number.
    std::int32_t request(std::int32_t state, std::uint32_t value)
    {
        std::uint32_t id = 0;
        runOn(m_sensorThread, [&] { id = m_sensor->sendMsgMSSSet(state, value); });
        settle();
        return static_cast<std::int32_t>(id);
    }
    // Publishes a parameter with its value and limits, in the order id, value, min, max. The
    // calibration reads these from the table, so they have to be sent before its script starts.
    void broadcast(std::int32_t id, std::int32_t value, std::int32_t min, std::int32_t max)
    {
        runOn(m_sensorThread, [&] {
            m_sensor->sendMsgPARParameterChanged(
                PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                         new PARI::CVariant(min), new PARI::CVariant(max))));
        });
        settle();
    }
    // A variable of the last script's session; -1000 when it has none.
    std::int32_t variable(const std::string& name)
    {
        // Stays as it is when the session has no variable context. It differs from the states and
        // sequence numbers the tests compare with, so a missing variable can't pass for a real
        // one.
        std::int32_t value = -1000;
        runOn(m_scriptThread, [&] {
            if (CMDI::CCmdSession::CVariableContext* variables =
                    m_script.executer()->getSession().getVariableContext(false)) {
                variables->getVariableAsInteger(name, value);
            }
        });
        return value;
    }
    // Value -1 accepts any value. TimeoutMs 0 decides at once on the latest request, and -1 waits
    // without a limit.
    static std::string get(int state, int value, int timeoutMs)
    {
        return "<Element v=\"CCmdMSSGet\"><State>" + std::to_string(state) + "</State><Value>" + std::to_string(value) +
               "</Value><TimeoutMs>" + std::to_string(timeoutMs) + "</TimeoutMs></Element>";
    }
    // With InRange the command fails on the first request out of range and succeeds at the
    // time-out. Without it, a matching request is the failure and the time-out again the success.
    static std::string wait(int state, int value, bool inRange, int timeoutMs)
    {
        return "<Element v=\"CCmdMSSWait\"><State>" + std::to_string(state) + "</State><Value>" +
               std::to_string(value) + "</Value><InRange>" + (inRange ? "1" : "0") + "</InRange><TimeoutMs>" +
               std::to_string(timeoutMs) + "</TimeoutMs></Element>";
    }
    // The Result element is what the second answer carries, WaitMs after the first. WaitState lets
    // the command pass over requests with other states instead of failing on them.
    static std::string test(int state, int result, int timeoutMs, int waitMs, bool waitState)
    {
        return "<Element v=\"CCmdMSSTest\"><State>" + std::to_string(state) + "</State><Result>" +
               std::to_string(result) + "</Result><TimeoutMs>" + std::to_string(timeoutMs) + "</TimeoutMs><WaitMs>" +
               std::to_string(waitMs) + "</WaitMs><WaitState>" + (waitState ? "1" : "0") + "</WaitState></Element>";
    }
    static std::string result(int state)
    {
        return "<Element v=\"CCmdMSSResult\"><State>" + std::to_string(state) + "</State></Element>";
    }
    static std::string calibrate(bool upper)
    {
        return std::string("<Element v=\"CCmdMSSCalibrationSlider\"><Upper>") + (upper ? "1" : "0") +
               "</Upper></Element>";
    }

    void runCases(const std::vector<SCase>& cases)
    {
        for (const SCase& c : cases) {
            SCOPED_TRACE(c.name);
            request(c.latest.state, c.latest.value);
            EXPECT_EQ(start(c.command), c.atStart);
            for (const SRequest& r : c.requests) {
                request(r.state, r.value);
            }
            // The clock stands still while the requests are sent, so advanceMs counts from the
            // start of the command: with TimeoutMs 200 and an advance of 200, the time-out falls
            // exactly on the last millisecond.
            if (c.advanceMs > 0) {
                advance(c.advanceMs);
            }
            EXPECT_EQ(m_client.getResult(), c.end);
        }
    }

    OMThread* m_scriptThread{nullptr};
    OMThread* m_sensorThread{nullptr};
    std::unique_ptr<CSensorStandIn> m_sensor;
    testsupport::CScriptClient m_client;
    // Declared after m_client, which it refers to. The lambda reads m_scriptThread when it is
    // called, not when it is made, so it may be built before SetUp creates the thread.
    testsupport::CThreadScript m_script{m_client,
                                        [this](std::function<void()> work) { runOn(m_scriptThread, std::move(work)); }};
};

TEST_F(MSSCommands, getMatchesTheLatestRequestOrWaitsForOne)
{
    // In the case "a matching request", {1, 40} has the right state but not the value 50, so the
    // command goes on; {1, 50} matches both and ends it. The case before it stops after {1, 40}
    // and is still running 100000 ms later, as TimeoutMs -1 sets no limit.
    const std::vector<SCase> cases = {
        {"stop with any value, at once", {0, 7}, get(0, -1, 0), "successful", {}, 0, "successful"},
        {"another latest, TimeoutMs 0", {3, 50}, get(0, -1, 0), "failed", {}, 0, "failed"},
        {"the value must match", {3, 50}, get(1, 50, -1), "running", {{1, 40}}, 100000, "running"},
        {"a matching request", {3, 50}, get(1, 50, -1), "running", {{1, 40}, {1, 50}}, 0, "successful"},
        {"time-out", {3, 50}, get(1, -1, 200), "running", {{3, 60}}, 200, "failed"},
    };
    runCases(cases);
}

TEST_F(MSSCommands, waitSucceedsWhenTheRequestsStayInRangeUntilTheTimeout)
{
    // With InRange a matching value is enough: for wait(1, 50, ...) the requests {3, 50} and {0,
    // 50} have another state but keep it running, and {0, 0} matches neither. Without InRange a
    // hit needs both: for wait(0, 5, ...) the request {0, 0} has the state but not the value, so
    // the command lasts to its time-out. The latest request is checked at the start too, which is
    // why two cases fail at once.
    const std::vector<SCase> cases = {
        {"only changes", {3, 10}, wait(3, -1, true, 300), "running", {{3, 20}, {3, 30}}, 300, "successful"},
        {"a stop leaves the range", {3, 10}, wait(3, -1, true, 300), "running", {{3, 20}, {0, 0}}, 0, "failed"},
        {"the value keeps it in range", {1, 50}, wait(1, 50, true, -1), "running", {{3, 50}, {0, 50}}, 0, "running"},
        {"the value 0 leaves it", {1, 50}, wait(1, 50, true, -1), "running", {{3, 50}, {0, 0}}, 0, "failed"},
        {"the latest is out of range", {0, 0}, wait(3, -1, true, 300), "failed", {}, 0, "failed"},
        {"TimeoutMs 0 after a passing check", {3, 10}, wait(3, -1, true, 0), "successful", {}, 0, "successful"},
        {"without InRange a hit fails", {3, 50}, wait(0, -1, false, 100), "running", {{3, 40}, {0, 0}}, 0, "failed"},
        {"without InRange the latest hits", {0, 0}, wait(0, 0, false, 100), "failed", {}, 0, "failed"},
        {"without InRange no hit", {3, 50}, wait(0, 5, false, 100), "running", {{0, 0}}, 100, "successful"},
    };
    runCases(cases);
}

// Requests that repeat the state at the start are ignored; the first other
// one puts its state and sequence number into the named variables.
TEST_F(MSSCommands, theFirstStateChangeGoesIntoTheVariables)
{
    // Sets the state at the start to 3. The next request, {3, 30}, changes just the value and so
    // doesn't count as a state change.
    request(3, 20);
    EXPECT_EQ(start("<Element v=\"CCmdMSSGetStateChangeToVariable\"><State>NewState</State><Id>NewId</Id>"
                    "<TimeoutMs>-1</TimeoutMs></Element>"),
              "running");
    request(3, 30);
    EXPECT_EQ(m_client.getResult(), "running");
    const std::int32_t id = request(0, 0);
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_EQ(variable("NewState"), 0);
    EXPECT_EQ(variable("NewId"), id);

    const std::string timed =
        "<Element v=\"CCmdMSSGetStateChangeToVariable\"><State>S</State><Id>I</Id>"
        "<TimeoutMs>100</TimeoutMs></Element>";
    EXPECT_EQ(start(timed), "running");
    // The latest request is now {0, 0}, so this one repeats the state and the command runs into
    // its time-out of 100 ms.
    request(0, 0);
    advance(100);
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_EQ(start("<Element v=\"CCmdMSSGetStateChangeToVariable\"><State>S</State><Id>I</Id>"
                    "<TimeoutMs>0</TimeoutMs></Element>"),
              "failed");
}

// The result answers the last request that reached the session: Id 0 before any.
TEST_F(MSSCommands, theResultAnswersTheSessionsLastRequest)
{
    EXPECT_EQ(start(result(4)), "successful");
    EXPECT_EQ(m_sensor->take(), (Strings{"result 0 4"}));

    // The get and the result run in one session, so the request that ends the get is the one the
    // result answers. The 1 is the command's own State and not the request's state 2.
    EXPECT_EQ(start(get(2, -1, -1) + result(1)), "running");
    const std::int32_t id = request(2, 80);
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_EQ(m_sensor->take(), (Strings{"result " + std::to_string(id) + " 1"}));
}

TEST_F(MSSCommands, theTestAnswersTheRequestAndWaitMsLaterTheResult)
{
    EXPECT_EQ(start(test(1, 0, -1, 500, false)), "running");
    const std::int32_t id = request(1, 50);
    EXPECT_EQ(m_sensor->take(), (Strings{"result " + std::to_string(id) + " 1"}));
    // 499 ms and then 1 ms more pin the second answer to exactly WaitMs = 500 after the first.
    advance(499);
    EXPECT_TRUE(m_sensor->take().empty());
    EXPECT_EQ(m_client.getResult(), "running");
    advance(1);
    EXPECT_EQ(m_sensor->take(), (Strings{"result " + std::to_string(id) + " 0"}));
    EXPECT_EQ(m_client.getResult(), "successful");
}

TEST_F(MSSCommands, theTestFailsWithoutItsRequest)
{
    // In the last case the request is answered, but with WaitMs -1 no second answer follows and
    // the command fails at its time-out of 300 ms. In the WaitState case WaitMs is 0 and there is
    // one answer, where 500 ms gave two.
    const std::vector<SCase> cases = {
        {"TimeoutMs 0 is 10 ms", {0, 0}, test(1, 0, 0, 0, false), "running", {}, 10, "failed"},
        {"another state", {0, 0}, test(1, 0, -1, 0, false), "running", {{3, 20}}, 0, "failed"},
        {"another state, WaitState", {0, 0}, test(1, 0, -1, 0, true), "running", {{3, 20}, {1, 20}}, 0, "successful"},
        {"WaitMs negative", {0, 0}, test(1, 0, 300, -1, false), "running", {{1, 20}}, 300, "failed"},
    };
    runCases(cases);
    const Strings answers = m_sensor->take();
    EXPECT_EQ(answers.size(), 2U) << "the WaitState case and the WaitMs negative case answer once each";
}

TEST_F(MSSCommands, theSliderCalibrationRequestsTheCorrectionOfItsEnd)
{
    EXPECT_EQ(start(calibrate(false)), "failed") << "no parameters";
    broadcast(271, 0, 0, 100);
    broadcast(272, 0, 0, 100);
    broadcast(156, 7, 0, 100);
    EXPECT_EQ(start(calibrate(false)), "successful");
    EXPECT_EQ(m_sensor->take(), (Strings{"change 271 7"}));
    broadcast(156, 95, 0, 100);
    EXPECT_EQ(start(calibrate(true)), "successful");
    EXPECT_EQ(m_sensor->take(), (Strings{"change 272 5"}));
    // Corrections 10 and 10: the range is 10 to 90.
    broadcast(271, 10, 0, 100);
    broadcast(272, 10, 0, 100);
    broadcast(156, 50, 0, 100);
    EXPECT_EQ(start(calibrate(false)), "successful");
    // Measured from the corrected start: 50 - 10 = 40.
    EXPECT_EQ(m_sensor->take(), (Strings{"change 271 40"}));
    // An empty corrected range sends nothing.
    broadcast(271, 60, 0, 100);
    // The start moves to 60 and the stop to 100 - 40 = 60, which leaves no range between them.
    broadcast(272, 40, 0, 100);
    EXPECT_EQ(start(calibrate(true)), "failed");
    EXPECT_TRUE(m_sensor->take().empty());
}

// The send lines name the states: "Undefined" outside -1..10.
TEST_F(MSSCommands, theSendLinesNameTheStates)
{
    auto& setChannel = MSSI::CMsgMSSSet::getClassChannel().getTraceChannel();
    auto& resultChannel = MSSI::CMsgMSSResult::getClassChannel().getTraceChannel();
    // The channels belong to the message classes and outlive the test, so their levels are raised
    // just for the capture and set back to kWarning afterwards.
    setChannel.setCurrentLevel(TCSI::kInfo);
    resultChannel.setCurrentLevel(TCSI::kInfo);
    testing::internal::CaptureStdout();
    request(0, 0);
    request(12, 3);
    // The requests above went out before this session began, so its answer carries Id 0.
    EXPECT_EQ(start(result(7)), "successful");
    const std::string lines = testing::internal::GetCapturedStdout();
    setChannel.setCurrentLevel(TCSI::kWarning);
    resultChannel.setCurrentLevel(TCSI::kWarning);
    EXPECT_NE(lines.find(":  CMsgMSSSet State=Stop Value=0"), std::string::npos) << lines;
    EXPECT_NE(lines.find(":  CMsgMSSSet State=Undefined Value=3"), std::string::npos) << lines;
    EXPECT_NE(lines.find(":  CMsgMSSResult Id=0 State=ActivateUB"), std::string::npos) << lines;
}

}  // namespace
