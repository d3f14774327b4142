// The main drive's move commands in a script on the manual clock, against a stand-in of the drive that records the requests and answers them.
#include "support/CScriptClient.h"
#include "support/CThreadScript.h"
#include "support/MessageThreadsFixture.h"
#include "CMDI/CCmdExecuter.h"
#include "CMDI/CommandCreators.h"
#include "UMSI/CCmdUMSStartMoveToWindow.h"
#include "UMSI/CMsgUMSMoveToWindow.h"
#include "UMSI/CMsgUMSPositionSetMaxSpeed.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "UMSI/CMsgUMSResult.h"
#include "UMSI/CommandCreators.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Records each move and each speed limit; the test answers moves by id.
class CDriveStandIn : public UMSI::CMsgUMSMoveToWindow::CMsgUMSMoveToWindowReceiver,
                      public UMSI::CMsgUMSPositionSetMaxSpeed::CMsgUMSPositionSetMaxSpeedReceiver,
                      public UMSI::CMsgUMSResult::CMsgUMSResultSender {
public:
    void onMsgUMSMoveToWindow(const UMSI::CMsgUMSMoveToWindow& message) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lastId = static_cast<std::int32_t>(message.getSequenceNumber());
        m_lines.push_back("move \"" + message.getWindowName() + "\" " + std::to_string(message.getSpeed()));
    }
    void onMsgUMSPositionSetMaxSpeed(const UMSI::CMsgUMSPositionSetMaxSpeed& message) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.push_back("max " + message.getWindowName() + " " + std::to_string(message.getSpeedRpm()));
    }
    Strings take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return std::exchange(m_lines, {});
    }
    std::int32_t lastId()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_lastId;
    }

private:
    std::mutex m_lock;
    Strings m_lines;
    std::int32_t m_lastId{0};
};

class UMSMoveCommands : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        CMDI::registerCommandCreators();
        UMSI::registerCommandCreators();
        m_scriptThread = makeOwnerThread("CMD", 10);
        m_driveThread = makeOwnerThread("UMS", 13);
        m_drive = makeOn<CDriveStandIn>(m_driveThread);
    }
    void TearDown() override
    {
        finish();
        destroyOn(m_driveThread, m_drive);
        MessageThreadsFixture::TearDown();
    }
    std::string start(const std::string& commands)
    {
        const bool loaded = m_script.start(testsupport::CThreadScript::composite(commands));
        if (!loaded) {
            return "not loaded";
        }
        settle();
        return m_client.getResult();
    }
    void finish() { m_script.finish(); }
    // A report of `window` as the drive sends it (window names are
    // remembered for the process: each test uses its own).
    void report(const char* window, bool inWindow, std::int32_t direction)
    {
        runOn(m_driveThread, [&] {
            UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender().sendMsgUMSPositionWindowReached(
                window, inWindow, direction, 0);
        });
    }
    void answer(std::int32_t state)
    {
        runOn(m_driveThread, [&] { m_drive->sendMsgUMSResult(m_drive->lastId(), state, 0, 0); });
    }
    static std::string move(const char* type, const char* name, int speed, int timeoutMs)
    {
        return std::string("<Element v=\"") + type + "\"><WindowName>" + name +
               "</WindowName><SoftStop>0</SoftStop><Direction>1</Direction><Rotations>0</Rotations><Speed>" +
               std::to_string(speed) + "</Speed><TimeoutMs>" + std::to_string(timeoutMs) + "</TimeoutMs></Element>";
    }

    OMThread* m_scriptThread{nullptr};
    OMThread* m_driveThread{nullptr};
    std::unique_ptr<CDriveStandIn> m_drive;
    testsupport::CScriptClient m_client;
    testsupport::CThreadScript m_script{m_client,
                                        [this](std::function<void()> work) { runOn(m_scriptThread, std::move(work)); }};
};

TEST(UMSSliderSpeed, theSliderScalesTheSpeedAbove100)
{
    struct SCase {
        std::uint32_t speed;
        std::int32_t slider;
        std::int32_t sent;
    };
    for (const SCase& c : {SCase{600, 50, 350}, SCase{600, 100, 600}, SCase{600, 0, 100}, SCase{50, 50, 75}}) {
        EXPECT_EQ(UMSI::CCmdUMSStartMoveToWindow::sliderSpeed(c.speed, c.slider), c.sent)
            << c.speed << " at " << c.slider;
    }
}

// The start report does not end the move command; its final result does.
TEST_F(UMSMoveCommands, aMoveEndsWithItsFinalResult_notWithItsStart)
{
    EXPECT_EQ(start(move("CCmdUMSMoveToWindow", "There", 300, -1)), "running");
    EXPECT_EQ(m_drive->take(), (Strings{"move \"There\" 300"}));
    answer(1);
    advance(10000);
    EXPECT_EQ(m_client.getResult(), "running");
    answer(0);
    EXPECT_EQ(m_client.getResult(), "successful");

    EXPECT_EQ(start(move("CCmdUMSMoveToWindow", "There", 300, -1)), "running");
    answer(-1);
    EXPECT_EQ(m_client.getResult(), "failed");
}

TEST_F(UMSMoveCommands, aMoveWithTimeoutZeroFailsTenMsLater_unlessItEndedBefore)
{
    EXPECT_EQ(start(move("CCmdUMSMoveToWindow", "There", 300, 0)), "running");
    advance(10);
    EXPECT_EQ(m_client.getResult(), "failed");

    EXPECT_EQ(start(move("CCmdUMSMoveToWindow", "There", 300, 0)), "running");
    answer(0);
    EXPECT_EQ(m_client.getResult(), "successful");
}

// The start command ends with the start report; the check command then
// compares the session's last State, or waits for the next result.
TEST_F(UMSMoveCommands, theStartEndsWithTheStartReport_andTheCheckFollowsTheSessionsMove)
{
    const std::string check0 =
        "<Element v=\"CCmdUMSCheckResult\"><Result>0</Result><TimeoutMs>-1</TimeoutMs></Element>";
    EXPECT_EQ(start(move("CCmdUMSStartMoveToWindow", "", 600, 1000) + check0), "running");
    EXPECT_EQ(m_drive->take(), (Strings{"move \"\" 600"}));
    answer(1);
    EXPECT_EQ(m_client.getResult(), "running");
    answer(0);
    EXPECT_EQ(m_client.getResult(), "successful");

    // The slider's speed needs parameter 156: without it nothing is sent.
    EXPECT_EQ(start(move("CCmdUMSStartMoveToWindow", "VXK_SSU_SLIDER_POS", 600, 1000)), "failed");
    EXPECT_TRUE(m_drive->take().empty());

    // No result yet in a new session: with TimeoutMs 0 the check fails at once.
    EXPECT_EQ(start("<Element v=\"CCmdUMSCheckResult\"><Result>0</Result><TimeoutMs>0</TimeoutMs></Element>"),
              "failed");
    EXPECT_EQ(start(move("CCmdUMSStartMoveToWindow", "", 600, 1000)), "running");
    answer(-1);
    EXPECT_EQ(m_client.getResult(), "failed");
}

TEST_F(UMSMoveCommands, theWindowSpeedLimitIsANumberOrAVariable)
{
    const auto setMax = [](const char* value) {
        return std::string("<Element v=\"CCmdUMSPositionSetMaxSpeed\"><WindowName>There</WindowName><MaxSpeed>") +
               value + "</MaxSpeed><UseBrake>1</UseBrake><Permanent>0</Permanent></Element>";
    };
    EXPECT_EQ(start(setMax("700.9")), "successful");
    EXPECT_EQ(m_drive->take(), (Strings{"max There 700"}));
    EXPECT_EQ(start("<Element v=\"CCmdSetVariable\"><Name>Limit</Name><Value>450</Value></Element>" + setMax("Limit")),
              "successful");
    EXPECT_EQ(m_drive->take(), (Strings{"max There 450"}));
    EXPECT_EQ(start(setMax("fast")), "failed");
    EXPECT_TRUE(m_drive->take().empty());
}

std::string windowReached(const char* window, bool inWindow, int direction, int timeoutMs)
{
    return std::string("<Element v=\"CCmdUMSPositionWindowReached\"><WindowName>") + window +
           "</WindowName><InWindow>" + (inWindow ? "1" : "0") + "</InWindow><Direction>" + std::to_string(direction) +
           "</Direction><TimeoutMs>" + std::to_string(timeoutMs) + "</TimeoutMs></Element>";
}

// A report matches its state and, unless Direction is 0, its direction; with
// TimeoutMs 0 the first report that does not match fails the command.
TEST_F(UMSMoveCommands, theWindowWaitMatchesStateAndDirection)
{
    struct SCase {
        const char* window;
        int direction;
        int timeoutMs;
        std::vector<std::pair<bool, int>> reports;
        const char* result;
    };
    const SCase cases[] = {
        {"CmdAny", 0, -1, {{false, 1}, {true, -1}}, "successful"},
        {"CmdForward", 1, -1, {{true, -1}}, "running"},
        {"CmdForward2", 1, -1, {{true, -1}, {true, 1}}, "successful"},
        {"CmdAtOnce", 0, 0, {{false, 1}, {true, 1}}, "failed"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.window);
        EXPECT_EQ(start(windowReached(c.window, true, c.direction, c.timeoutMs)), "running");
        for (const auto& [inWindow, direction] : c.reports) {
            report(c.window, inWindow, direction);
        }
        EXPECT_EQ(m_client.getResult(), c.result);
    }
    EXPECT_EQ(start(windowReached("CmdLate", true, 0, 200)), "running");
    advance(200);
    EXPECT_EQ(m_client.getResult(), "failed");
}

TEST_F(UMSMoveCommands, theWindowStateGoesIntoAVariable_andTheSessionsWindowContextReports)
{
    EXPECT_EQ(start("<Element v=\"CCmdUMSWindowStateToVariable\"><WindowName>CmdState</WindowName>"
                    "<Variable>Top</Variable><UpdatePermanently>0</UpdatePermanently></Element>"
                    "<Element v=\"CCmdCheckVariable\"><Name>Top</Name><Value>1</Value><TimeoutMs>0</TimeoutMs>"
                    "</Element>"),
              "running");
    report("CmdState", true, 1);
    EXPECT_EQ(m_client.getResult(), "successful");

    EXPECT_EQ(start("<Element v=\"CCmdUMSContextWindowRegister\"><WindowName>CmdContext</WindowName>"
                    "<Register>1</Register></Element>"
                    "<Element v=\"CCmdUMSContextWindowReached\"><InWindow>1</InWindow><TimeoutMs>0</TimeoutMs>"
                    "</Element>"),
              "running");
    report("CmdContext", false, 1);
    EXPECT_EQ(m_client.getResult(), "running");
    report("CmdContext", true, 1);
    EXPECT_EQ(m_client.getResult(), "successful");
}

}  // namespace
