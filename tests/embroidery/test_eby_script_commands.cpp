// The embroidery script commands: hoop requests that wait for the hoop's answer, hoop positions into variables, design loading.
#include "../commands/CommandsFixture.h"
#include "HoopStandIn.h"
#include "support/ScriptText.h"

#include "EBYI/CMsgEBYCalibrateModule.h"
#include "EBYI/CMsgEBYDetectHoop.h"
#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/CMsgEBYMoveHoopToDefinedPosition.h"
#include "EBYI/CMsgEBYMoveHoopToPosition.h"
#include "EBYI/CommandCreators.h"
#include "EBYI/IEbyHoop.h"
#include "MSGI/IMessage.h"
#include "MSGI/IMsgReceiver.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using cmdtest::element;
using cmdtest::makeScript;
using Lines = std::vector<std::string>;

using testsupport::tag;

// Notes the requests the commands send to the module side.
class CRequestLog {
public:
    // The taps are made on the module thread while the tests take the lines on their own, so both
    // sides go through the mutex.
    void add(const std::string& line)
    {
        std::lock_guard lock(m_mutex);
        m_lines.push_back(line);
    }
    // Moves the list out, so a call returns only the requests noted since the call before. A test
    // that leaves requests untaken finds them in its next comparison.
    Lines take()
    {
        std::lock_guard lock(m_mutex);
        return std::move(m_lines);
    }

private:
    std::mutex m_mutex;
    Lines m_lines;
};

// Listens on the one channel it is given and turns the requests arriving there into text lines, so
// that a test can compare them as a list.
class CRequestTap : public MSGI::IMsgReceiver {
public:
    CRequestTap(MSGI::IMsgChannel& channel, CRequestLog& log) : IMsgReceiver(&channel), m_log(log) {}
    // Tells the request by its dynamic type and writes its arguments behind a word, such as "move
    // 105 195" or "defined 4". A message of another type leaves no line.
    void receive(const MSGI::IMessage& message) override
    {
        if (const auto* move = dynamic_cast<const EBYI::CMsgEBYMoveHoopToPosition*>(&message)) {
            m_log.add("move " + std::to_string(move->getPositionX()) + " " + std::to_string(move->getPositionY()));
        } else if (const auto* defined = dynamic_cast<const EBYI::CMsgEBYMoveHoopToDefinedPosition*>(&message)) {
            m_log.add("defined " + std::to_string(defined->getPositionId()));
        } else if (dynamic_cast<const EBYI::CMsgEBYCalibrateModule*>(&message) != nullptr) {
            m_log.add("calibrate");
        } else if (dynamic_cast<const EBYI::CMsgEBYDetectHoop*>(&message) != nullptr) {
            m_log.add("detect");
        }
    }

private:
    CRequestLog& m_log;
};

// The module side: taps every request and answers with hoop status on demand.
class CModuleSide : public EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusSender {
public:
    // Every request class has a channel of its own, hence four taps. They keep a reference to the
    // log, which must outlive this object.
    explicit CModuleSide(CRequestLog& log)
        : m_taps{std::make_unique<CRequestTap>(EBYI::CMsgEBYMoveHoopToPosition::getClassChannel(), log),
                 std::make_unique<CRequestTap>(EBYI::CMsgEBYMoveHoopToDefinedPosition::getClassChannel(), log),
                 std::make_unique<CRequestTap>(EBYI::CMsgEBYCalibrateModule::getClassChannel(), log),
                 std::make_unique<CRequestTap>(EBYI::CMsgEBYDetectHoop::getClassChannel(), log)}
    {
    }

private:
    std::unique_ptr<CRequestTap> m_taps[4];
};

// Gives each pair its own tens digit, with X ending in 1 and Y in 2, so a value read from the
// wrong getter shows at once: 12 can only be the Y of the bobbin change.
class CPositionHoop : public emmtest::CHoopStandIn {
public:
    explicit CPositionHoop(bool defined) : m_defined(defined) {}
    std::int32_t getPositionX() override { return 41; }
    std::int32_t getPositionY() override { return 42; }
    std::int32_t getBobbinChangeX() override { return 11; }
    std::int32_t getBobbinChangeY() override { return 12; }
    std::int32_t getHoopCentreX() override { return 21; }
    std::int32_t getHoopCentreY() override { return 22; }
    std::int32_t getStartPointX() override { return 31; }
    std::int32_t getStartPointY() override { return 32; }
    bool isHoopDefined() override { return m_defined; }
    std::int32_t getReserveX() override { return 51; }
    std::int32_t getReserveY() override { return 52; }

private:
    bool m_defined;
};

// Plays both ends of a hoop command: the script runs through the base fixture, while a module side
// on a thread of its own notes the requests and sends the status messages that end the wait.
class EbyScriptCommands : public cmdtest::CommandsFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        EBYI::registerCommandCreators();
        m_moduleThread = makeOwnerThread("Module", 12);
        m_module = makeOn<CModuleSide>(m_moduleThread, m_requests);
    }
    // The script is finished and the messages are settled before the module side goes, on the
    // thread it was made on. The hoop object is destroyed last, so no running command loses it.
    void TearDown() override
    {
        finish();
        settle();
        destroyOn(m_moduleThread, m_module);
        EBYI::IEbyHoop::destroyInstance();
        CommandsFixture::TearDown();
    }

    // Runs a script of one command up to the point where it ends or waits. "running" therefore
    // means that the command awaits an answer or its timeout; the test then acts and reads the
    // result from m_client again.
    std::string run(const std::string& command)
    {
        if (!start(makeScript({command}))) {
            return "not loaded";
        }
        settle();
        return m_client.getResult();
    }
    // Sends a hoop status from the module thread. Commands are ended by movingStatus; x and y
    // become the last known hoop position, from which a relative move and position id 0 are worked
    // out.
    void answer(std::int32_t movingStatus, std::int32_t x = 0, std::int32_t y = 0)
    {
        runOn(m_moduleThread, [&] { m_module->sendMsgEBYHoopStatus(3, movingStatus, x, y); });
    }

    // Declared before m_module, so it is destroyed after the taps that refer to it.
    CRequestLog m_requests;
    OMThread* m_moduleThread{nullptr};
    std::unique_ptr<CModuleSide> m_module;
};

// First in this program: no hoop status has been delivered yet.
TEST_F(EbyScriptCommands, moveModuleRelative_beforeAnyHoopStatus_failsAtOnce_thenMovesFromTheLastPosition)
{
    // The target is the last reported position plus the offsets. With no status so far there is no
    // position to add to, so the command fails and sends no request.
    EXPECT_EQ(run(element("CCmdEBYMoveModuleRelative", tag("OffsetX", 5) + tag("OffsetY", -5))), "failed");
    EXPECT_TRUE(m_requests.take().empty());

    answer(1, 100, 200);
    // From the reported 100, 200 the offsets 5 and -5 give the request "move 105 195".
    EXPECT_EQ(run(element("CCmdEBYMoveModuleRelative", tag("OffsetX", 5) + tag("OffsetY", -5))), "running");
    EXPECT_EQ(m_requests.take(), Lines{"move 105 195"});
    // Whatever the answer says.
    answer(2, 105, 195);
    EXPECT_EQ(m_client.getResult(), "successful");

    // Without an answer it fails after 2500 ms.
    EXPECT_EQ(run(element("CCmdEBYMoveModuleRelative", tag("OffsetX", 1) + tag("OffsetY", 1))), "running");
    // 2490 and 10 make up the 2500 ms, so the limit is checked from both sides.
    advance(2490);
    EXPECT_EQ(m_client.getResult(), "running");
    advance(10);
    EXPECT_EQ(m_client.getResult(), "failed");
    // A late answer changes nothing.
    answer(1);
    EXPECT_EQ(m_client.getResult(), "failed");
}

// Here the status value decides: 0 and 1 end the command well and 2 fails it, whereas the relative
// move succeeds even on 2.
TEST_F(EbyScriptCommands, moveHoopToDefinedPosition_endsByTheMovingStatus_andWaitsWithoutLimitAtTimeOutZero)
{
    // Without a hoop object there is nothing to move.
    EXPECT_EQ(run(element("CCmdEBYMoveHoopToDefinedPosition", tag("PositionId", 2))), "successful");
    EXPECT_TRUE(m_requests.take().empty());

    EBYI::IEbyHoop::setInstance(new CPositionHoop(true));
    for (const auto& [status, result] :
         std::vector<std::pair<int, const char*>>{{0, "successful"}, {1, "successful"}, {2, "failed"}}) {
        SCOPED_TRACE(status);
        EXPECT_EQ(run(element("CCmdEBYMoveHoopToDefinedPosition", tag("PositionId", 4) + tag("MoveTimeoutMs", 0))),
                  "running");
        EXPECT_EQ(m_requests.take(), Lines{"defined 4"});
        // A whole minute passes without an answer and the command still waits, as a MoveTimeoutMs
        // of 0 sets no limit.
        advance(60000);
        EXPECT_EQ(m_client.getResult(), "running");
        answer(status);
        EXPECT_EQ(m_client.getResult(), result);
    }
    // With a limit of 300 and no answer, the command fails once 300 ms have passed.
    EXPECT_EQ(run(element("CCmdEBYMoveHoopToDefinedPosition", tag("PositionId", 1) + tag("MoveTimeoutMs", 300))),
              "running");
    advance(300);
    EXPECT_EQ(m_client.getResult(), "failed");
}

// Both commands take only status 1 as success. A 0, which ends a move to a defined position well,
// fails them.
TEST_F(EbyScriptCommands, calibrateAndDetect_needMovingStatusOne_andTimeOut)
{
    struct SCase {
        const char* command;
        const char* request;
        std::uint32_t timeoutMs;
    };
    for (const SCase& c :
         {SCase{"CCmdEBYCalibrateModule", "calibrate", 10000}, SCase{"CCmdEBYDetectHoop", "detect", 2500}}) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(run(element(c.command)), "running");
        EXPECT_EQ(m_requests.take(), Lines{c.request});
        answer(1);
        EXPECT_EQ(m_client.getResult(), "successful");

        EXPECT_EQ(run(element(c.command)), "running");
        answer(0);
        EXPECT_EQ(m_client.getResult(), "failed");

        EXPECT_EQ(run(element(c.command)), "running");
        // For the calibration this is 9990 ms, still waiting; the 10 ms that follow reach its
        // 10000.
        advance(c.timeoutMs - 10);
        EXPECT_EQ(m_client.getResult(), "running");
        advance(10);
        EXPECT_EQ(m_client.getResult(), "failed");
        // The second and third run of the case each left a request in the log. They are dropped
        // here, or the next case would find them ahead of its own.
        m_requests.take();
    }
}

TEST_F(EbyScriptCommands, getHoopPosition_writesThePairOfItsId_andZeroesWhenItFails)
{
    const auto body = [](int id) { return tag("CmdId", id) + tag("PositionX", "x") + tag("PositionY", "y"); };
    // Without a hoop object the command fails before it touches the variables: x reads -9999 here,
    // not the 0 that a failure with a hoop object writes.
    EXPECT_EQ(run(element("CCmdEBYGetHoopPosition", body(2))), "failed");
    EXPECT_EQ(variable("x"), -9999.0);

    EBYI::IEbyHoop::setInstance(new CPositionHoop(true));
    // The Y of 200 comes back in the case of id 0 below.
    answer(1, 100, 200);
    struct SCase {
        int id;
        const char* result;
        double x;
        double y;
    };
    // Id 0 mixes two sources: X is the hoop centre's 21 and Y the last reported 200. Ids 1 to 5
    // read one pair of the hoop object each. 7 and -1 name no position, so they fail and overwrite
    // the 51 and 52 of the case before with 0.
    const std::vector<SCase> cases = {
        {0, "successful", 21, 200}, {1, "successful", 11, 12}, {2, "successful", 21, 22}, {3, "successful", 31, 32},
        {4, "successful", 41, 42},  {5, "successful", 51, 52}, {7, "failed", 0, 0},       {-1, "failed", 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(run(element("CCmdEBYGetHoopPosition", body(c.id))), c.result);
        EXPECT_EQ(variable("x"), c.x);
        EXPECT_EQ(variable("y"), c.y);
    }

    // Without a defined hoop only the reserve position answers.
    EBYI::IEbyHoop::destroyInstance();
    EBYI::IEbyHoop::setInstance(new CPositionHoop(false));
    EXPECT_EQ(run(element("CCmdEBYGetHoopPosition", body(5))), "successful");
    EXPECT_EQ(variable("x"), 51.0);
    // Id 2 gave 21 and 22 above. Now it fails, and the 51 just written to x is replaced by 0.
    EXPECT_EQ(run(element("CCmdEBYGetHoopPosition", body(2))), "failed");
    EXPECT_EQ(variable("x"), 0.0);
    EXPECT_EQ(variable("y"), 0.0);
}

TEST_F(EbyScriptCommands, clearHoopStatus_andLoadDesign_failWithoutWhatTheyNeed)
{
    // Clearing the status needs a hoop object: the same command fails before the object is set and
    // succeeds after it.
    EXPECT_EQ(run(element("CCmdEBYClearHoopStatus")), "failed");
    EBYI::IEbyHoop::setInstance(new CPositionHoop(true));
    EXPECT_EQ(run(element("CCmdEBYClearHoopStatus")), "successful");
    // No "/" in the path: the catalog refuses at once.
    EXPECT_EQ(run(element("CCmdEBYLoadDesign", tag("Path", "Design.exp"))), "failed");
}

}  // namespace
